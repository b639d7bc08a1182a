#include "monster/rig/painting/BrushPreview.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace zibbo {

COMPONENT(BrushPreview)

namespace {
constexpr float DISTANCE_FROM_CAMERA = 10;
}

void BrushPreview::SetColor(Color color) {
    node->Get<SpriteRenderer>()->color = color;
}

void BrushPreview::OnFrame() {
    node->SetPosition(Camera::Main()->ScreenToWorld(previewPoint->Position() + Vec3(0, 0, DISTANCE_FROM_CAMERA)));
}

}  // namespace zibbo
