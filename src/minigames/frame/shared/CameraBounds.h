#pragma once

#include "core/Game.h"
#include "engine/render/Camera.h"

namespace zibbo {

/// What a camera saw when it was last asked.
class CameraBounds {
public:
    explicit CameraBounds(Ref<Camera> c) : _cam(std::move(c)) { UpdateCameraBounds(); }

    void UpdateCameraBounds() {
        _bounds = Rect::FromMinMax(_cam->ViewportToWorld(Vec2(0)), _cam->ViewportToWorld(Vec2(1)));
    }
    const Rect& Bounds() const { return _bounds; }
    /// Unlike `Rect::Overlaps`, touching edges count.
    bool Touches(const Rect& area) const {
        return Rect::FromMinMax(_bounds.Min() - area.Size(), _bounds.Max()).Contains(area.Min());
    }

private:
    Ref<Camera> _cam;
    Rect _bounds;
};

}  // namespace zibbo
