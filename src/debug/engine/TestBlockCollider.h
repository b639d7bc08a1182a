#pragma once

#include "core/Game.h"
#include "engine/paint/PaintSurface.h"
#include "engine/render/Camera.h"

namespace zibbo::test {

/// Lets only the topmost piece under the pointer take paint.
class TestBlockCollider : public Component {
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<PaintSurface> TopmostAt(Vec2 screenPoint) const;

    Ref<Camera> MainCamera;
    std::vector<Ref<PaintSurface>> PaintManagers;
    FIELDS(MainCamera, PaintManagers)
};

}  // namespace zibbo::test
