/*
 * Lets only the painting surface under the pointer stay enabled, so overlapping surfaces are not
 * painted together. Start prepares the surfaces and every frame picks one again. The choice goes
 * by the drawing order of each surface's target.
 */
#include "debug/engine/TestBlockCollider.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace zibbo::test {

COMPONENT(TestBlockCollider)

void TestBlockCollider::OnStart() {
    for (const Ref<PaintSurface>& surface : PaintManagers) {
        // A surface initialised elsewhere keeps its layers; adding one here would stack a second.
        if (surface && !surface->IsInitialised()) {
            surface->Init();
            Painting& painting = surface->GetPainting();
            // The new layer is made from the source of layer 0, and the index AddLayer returns
            // gets the blend.
            painting.SetLayerBlend(painting.AddLayer("toPaint", painting.LayerSource(0)), LayerBlend::DarkerColor);
        }
    }
}

void TestBlockCollider::OnFrame() {
    const Ref<PaintSurface> chosen = TopmostAt(Input::PointerPosition());
    for (const Ref<PaintSurface>& surface : PaintManagers) {
        if (surface) {
            // With nothing under the pointer, or a surface that is not in the list, all listed
            // ones are switched off.
            surface->SetEnabled(surface == chosen);
        }
    }
}

Ref<PaintSurface> TestBlockCollider::TopmostAt(Vec2 screenPoint) const {
    Ref<PaintSurface> topmost;
    int highest = 0;
    for (const Ref<Collider>& hit : Physics::OverlapPointAll(MainCamera->ScreenToWorld(screenPoint))) {
        const Ref<PaintSurface> surface = hit->node->Get<PaintSurface>();
        // The order is read from the surface's target, which need not be the node that was hit.
        const Ref<SpriteRenderer> renderer = surface ? surface->Target()->Get<SpriteRenderer>() : Ref<SpriteRenderer>();
        // The first candidate is taken whatever its order, so negative ones work: -5 is accepted,
        // then -2 replaces it. On a tie the earlier hit stays.
        if (renderer && (!topmost || renderer->sortingOrder > highest)) {
            topmost = surface;
            highest = renderer->sortingOrder;
        }
    }
    return topmost;
}

}  // namespace zibbo::test
