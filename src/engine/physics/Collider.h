#pragma once

#include "engine/physics/Figure.h"
#include "engine/physics/Layer.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

class Rigidbody;

/// A shape that blocks bodies or, as a trigger, only reports them. It is part of the nearest Rigidbody on or above its
/// node; with none it follows its transform. Its fields may be changed at any time.
class Collider : public Component {
public:
    /// Differs whenever `Figures` would.
    struct Form {
        Vec2 size{0};
        int revision = 0;
        bool operator==(const Form&) const = default;
    };

    bool HasTag(std::string_view tag) const { return node->HasTag(tag); }
    /// Empty when it has none.
    Ref<Rigidbody> AttachedBody() const;
    /// The upright box around it in the world, also while it is disabled.
    Rect Bounds() const;
    bool Contains(Vec2 worldPoint) const;
    /// Whether the last step left it in contact with a collider of these layers.
    bool IsTouching(LayerMask layers = LayerMask::All()) const;

    /// Its shape in the node's units, before `offset`.
    virtual std::vector<Figure> Figures() const = 0;
    virtual Form CurrentForm() const = 0;
    /// From its figures to the world.
    Affine Matrix() const { return node->WorldMatrix() * Affine::Translation(offset); }

    bool isTrigger = false;
    Vec2 offset{0};
    Layer layer = Layer::Default;
    /// It neither blocks nor reports colliders of these layers.
    LayerMask ignores;
    /// Without one, its body's counts.
    Shared<PhysicsMaterial> material;
    FIELDS(isTrigger, offset, layer, ignores, material)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A contact between two solid colliders, as one of them sees it.
struct Collision {
    /// The other one.
    Ref<Collider> collider;
    Ref<Collider> ownCollider;
    Vec2 point{0};
    /// From the other towards its own: up, for something that lands on a floor.
    Vec2 normal{0};
    /// The other's velocity less its own, before the impact.
    Vec2 relativeVelocity{0};
};

}  // namespace engine
