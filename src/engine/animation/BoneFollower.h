#pragma once

#include "engine/Engine.h"

namespace engine {

/// Pins a cut-out piece to a bone without being its child. The bone lies somewhere below the piece's parent.
class BoneFollower : public Component {
public:
    void Follow();

protected:
    void OnEnable() override { Follow(); }
    void OnLateFrame() override { Follow(); }

private:
    Ref<Node> bone;
    /// From the joint to the piece's pivot.
    Vec2 offset{0};
    FIELDS(bone, offset)
};

}  // namespace engine
