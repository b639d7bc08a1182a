/*
 * Hands the terrain's outline to physics as the collider's one figure, and its revision as the
 * form, so that a changed curve shows as a changed form.
 */
#include "engine/terrain/SplineCollider.h"

#include "engine/terrain/SplineTerrain.h"

namespace engine {

COMPONENT(SplineCollider)

std::vector<Figure> SplineCollider::Figures() const {
    const Ref<SplineTerrain> terrain = node->Get<SplineTerrain>();
    return terrain ? std::vector{terrain->Outline()} : std::vector<Figure>();
}

Collider::Form SplineCollider::CurrentForm() const {
    const Ref<SplineTerrain> terrain = node->Get<SplineTerrain>();
    // Revision traces first, so points edited since the last look already count here.
    return {.revision = terrain ? terrain->Revision() : 0};
}

}  // namespace engine
