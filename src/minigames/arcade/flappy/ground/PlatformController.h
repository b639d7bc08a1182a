#pragma once

#include "minigames/frame/shared/CameraBounds.h"

namespace zibbo::FlappyMonster {

class PlatformsSpawner;

/// Tells when a ground tile comes into view and leaves it.
class PlatformController : public Component {
public:
    /// The box around all its pictures.
    Rect Bounds() const;
    void SetCameraBounds(Shared<CameraBounds> cb) { _cameraBounds = std::move(cb); }
    /// False until it has been given the camera's bounds.
    bool IsInCamera() const { return _cameraBounds && _cameraBounds->Bounds().Overlaps(Bounds()); }

    Signal<Ref<PlatformController>> OnPlatformEnter;
    Signal<Ref<PlatformController>> OnPlatformExit;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<PlatformsSpawner> platformSpawner;
    Shared<CameraBounds> _cameraBounds;
    bool lastInCamera = false;
};

}  // namespace zibbo::FlappyMonster
