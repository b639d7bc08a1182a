/*
 * Compares this frame's visibility with the last and signals only a change, so each crossing is
 * reported once.
 */
#include "minigames/platform/shared/PlatformController.h"

namespace zibbo::PushJump {

COMPONENT_AS(PlatformController, "PushJump.PlatformController")

void PlatformController::OnCreate() {
    _renderers = node->GetAllInChildren<Renderer>();
    InicializeBounds();
}

void PlatformController::InicializeBounds() {
    // Starting from a real renderer keeps the default rectangle out of the union.
    _bounds = _renderers.empty() ? Rect() : _renderers.front()->Bounds();
    for (const Ref<Renderer>& renderer : _renderers) {
        _bounds = _bounds.Union(renderer->Bounds());
    }
}

bool PlatformController::IsInCamera() const {
    // Until camera bounds are set, the platform counts as out of view.
    return _cameraBounds && _cameraBounds->Touches(_bounds);
}

void PlatformController::OnFrame() {
    const bool lastInCamera = std::exchange(inCamera, IsInCamera());
    if (inCamera != lastInCamera) {
        (inCamera ? OnPlatformEnter : OnPlatformExit)(this);
    }
}

}  // namespace zibbo::PushJump
