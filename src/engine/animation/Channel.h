#pragma once

#include "engine/Engine.h"

namespace engine {

class Sprite;

/// One number of one node that an animation drives.
struct Channel {
    enum class Property { X, Y, Width, Height, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Fill, Active, Frame };

    /// From the animator's node; empty for that node itself.
    std::string path;
    Property property = Property::X;
    /// For `Frame`, whose number is an index into these, or -1 to leave the picture as it is.
    std::vector<Shared<Sprite>> sprites;

    /// The node's present value; the neutral one when it lacks the component.
    float Read(const Node& node) const;
    void Write(Node& node, float value) const;

    /// Places, sizes and angles are added to the rest value, scales multiply it, and the others replace it.
    float OnTopOf(float rest, float value) const;
    /// The value that leaves the node at rest.
    float Neutral(float rest) const;
    /// Angles take the short way round; switches and pictures change at once.
    float Mix(float from, float to, float weight) const;
};

}  // namespace engine
