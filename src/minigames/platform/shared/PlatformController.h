#pragma once

#include "engine/render/Renderer.h"
#include "minigames/frame/shared/CameraBounds.h"

namespace zibbo::PushJump {

/// A platform that says when it comes into view and when it leaves. One that starts in view has not come into it.
class PlatformController : public Component {
public:
    /// Measures it where it stands now. The bounds do not follow it.
    void InicializeBounds();
    const Rect& Bounds() const { return _bounds; }
    /// Their owner keeps them up to date.
    void SetCameraBounds(Shared<CameraBounds> cameraBounds) { _cameraBounds = std::move(cameraBounds); }
    bool IsInCamera() const;

    Signal<Ref<PlatformController>> OnPlatformEnter;
    Signal<Ref<PlatformController>> OnPlatformExit;

private:
    void OnCreate() override;
    void OnStart() override { inCamera = IsInCamera(); }
    void OnFrame() override;

    std::vector<Ref<Renderer>> _renderers;
    Rect _bounds;
    Shared<CameraBounds> _cameraBounds;
    bool inCamera = false;
};

}  // namespace zibbo::PushJump
