/*
 * Answers questions about its shape in world space, transforming the figures anew on each call so
 * that the answers follow the node. Touching is looked up in the physics world's contacts instead,
 * which the collider joins when enabled and leaves when disabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/World.h"

namespace engine {

Ref<Rigidbody> Collider::AttachedBody() const {
    return node->GetInParents<Rigidbody>();
}

Rect Collider::Bounds() const {
    return BoundsOf(Transformed(Figures(), Matrix()));
}

bool Collider::Contains(Vec2 worldPoint) const {
    return physics::Hull(Transformed(Figures(), Matrix())).Contains(worldPoint);
}

bool Collider::IsTouching(LayerMask layers) const {
    return physics::World::Get().GetContacts().IsTouching(*this, layers);
}

void Collider::OnEnable() {
    physics::World::Get().Add(*this);
}

void Collider::OnDisable() {
    physics::World::Get().Remove(*this);
}

}  // namespace engine
