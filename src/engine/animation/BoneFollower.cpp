#include "engine/animation/BoneFollower.h"

namespace engine {

COMPONENT(BoneFollower)

void BoneFollower::Follow() {
    // From local transforms, which still work while the whole puppet has a scale of 0.
    Affine joint;
    const Ref<Node> puppet = node->Parent();
    for (Ref<Node> link = bone; link && link != puppet; link = link->Parent()) {
        joint = Affine::Translation(Vec2(link->LocalPosition())) * Affine::Rotation(link->LocalAngle()) *
                Affine::Scaling(Vec2(link->LocalScale())) * joint;
    }
    // A node cannot shear as a turned bone under a squashed one does. It keeps the bone's length, area and joint.
    const float height = glm::length(joint.y);
    const Vec2 scale{height > 0 ? joint.Determinant() / height : 0, height};
    const float angle = AngleOf({joint.y.y, -joint.y.x});
    node->SetLocalAngle(angle);
    node->SetLocalScale(scale);
    node->SetLocalPosition(joint.origin + Rotated(offset * scale, angle));
}

}  // namespace engine
