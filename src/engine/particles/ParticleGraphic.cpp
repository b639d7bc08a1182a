/*
 * Draws the particle systems of its node, undoing the node's world matrix first because particles
 * are kept in world space.
 */
#include "engine/particles/ParticleGraphic.h"

#include "engine/particles/ParticleSystem.h"

namespace engine {

COMPONENT(ParticleGraphic)

void ParticleGraphic::Draw(DrawList& list, const Affine& matrix, Color tint) const {
    for (const Ref<ParticleSystem>& system : node->GetAll<ParticleSystem>()) {
        system->DrawParticles(list, matrix * node->WorldMatrix().Inverse(), tint * color);
    }
}

}  // namespace engine
