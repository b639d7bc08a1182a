/*
 * Each frame, turns a screen point, pushed ten units deeper, into the node's world position.
 */
#include "monster/rig/painting/BrushPreview.h"

namespace zibbo {

COMPONENT(BrushPreview)

namespace {
constexpr float DISTANCE_FROM_CAMERA = 10;
}

void BrushPreview::OnFrame() {
    node->SetPosition(cam->ScreenToWorld(previewPoint->Position() + Vec3(0, 0, DISTANCE_FROM_CAMERA)));
}

}  // namespace zibbo
