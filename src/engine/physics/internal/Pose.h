#pragma once

#include <box2d/box2d.h>

#include "engine/scene/Node.h"

namespace engine::physics {

inline b2Vec2 ToBox(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 FromBox(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// The rigid part of a transform. Scale and mirroring are left to the shapes.
struct Pose {
    static Pose Of(const Node& node);
    static Pose Of(const b2Body& body) { return {FromBox(body.GetPosition()), Degrees(body.GetAngle())}; }

    void ApplyTo(Node& node) const;
    void ApplyTo(b2Body& body) const { body.SetTransform(ToBox(position), Radians(angle)); }
    Affine Matrix() const { return Affine::Translation(position) * Affine::Rotation(angle); }
    bool operator==(const Pose&) const = default;

    Vec2 position{0};
    float angle = 0;
};

}  // namespace engine::physics
