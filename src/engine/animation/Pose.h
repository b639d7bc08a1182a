#pragma once

#include "engine/animation/Channel.h"

namespace engine {

/// Ties a controller's channels to one animator's nodes, and remembers how those stood at rest.
class Pose {
public:
    /// The values that leave every node at rest. The first call finds the nodes and measures them.
    const std::vector<float>& Neutral(Node& root, const std::vector<Channel>& channels);
    void Show(const std::vector<Channel>& channels, const std::vector<float>& values) const;
    /// Puts the nodes at rest and forgets them.
    void Release(Node& root, const std::vector<Channel>& channels);

private:
    std::vector<float> rest;
    FIELDS(rest)

    std::vector<float> neutral;
    std::vector<Ref<Node>> targets;
    /// Copying a field copies `targets` too, which then belong to another root.
    Ref<Node> boundRoot;
};

}  // namespace engine
