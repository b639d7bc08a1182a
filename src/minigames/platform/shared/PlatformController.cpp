#include "minigames/platform/shared/PlatformController.h"

namespace zibbo::PushJump {

COMPONENT_AS(PlatformController, "PushJump.PlatformController")

void PlatformController::OnCreate() {
    _renderers = node->GetAllInChildren<Renderer>();
    InicializeBounds();
}

void PlatformController::InicializeBounds() {
    _bounds = _renderers.empty() ? Rect() : _renderers.front()->Bounds();
    for (const Ref<Renderer>& renderer : _renderers) {
        _bounds = _bounds.Union(renderer->Bounds());
    }
}

bool PlatformController::IsInCamera() const {
    if (!_cameraBounds) {
        return false;
    }
    // Unlike `Rect::Overlaps`, touching edges count.
    const Rect& view = _cameraBounds->Bounds();
    return Rect::FromMinMax(view.Min() - _bounds.Size(), view.Max()).Contains(_bounds.Min());
}

void PlatformController::OnFrame() {
    const bool lastInCamera = std::exchange(inCamera, IsInCamera());
    if (inCamera != lastInCamera) {
        (inCamera ? OnPlatformEnter : OnPlatformExit)(this);
    }
}

}  // namespace zibbo::PushJump
