#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The life cycle of whole subtrees. For the engine's own use.
class Tree {
public:
    static std::vector<Ref<Node>>& Roots();
    /// A node that sleeps until its root enters the scene.
    static Ref<Node> CreateDormant(std::string name, const Ref<Node>& parent);
    static void Attach(Node& node, Component& component, bool enabled);
    /// Makes a dormant copy's transform, tag and switch those of the original.
    static void CopyState(const Node& from, Node& to);
    /// Puts dormant roots into the scene, all before any of them wakes.
    static void Enter(const std::vector<Ref<Node>>& roots);
    /// Moves a node in the tree without waking or disabling anything.
    static void Link(Node& node, const Ref<Node>& parent);
    /// Brings the subtree in line with its switches.
    static void Refresh(Node& node);
    static bool IsPersistent(const Node& node) { return node.persistent; }

    /// Everything is disabled, then told of its destruction, and only then do references to it empty.
    static void Destroy(const std::vector<Ref<Node>>& nodes);
    static void Destroy(Component& component);
    static void DestroyLater(const Ref<Object>& target, float seconds);
    static void DestroyWhatIsDue();

    /// The enabled components in tree order. The list holds until this is called again.
    static const std::vector<Component*>& Live();
    static void OrderChanged() { orderStale = true; }
    static inline bool newcomers = false;

    static void RunDelayedCalls();

private:
    static void Unlink(Node& node);
    static void Propagate(Node& node, bool parentActive, std::vector<Component*>& changed);
    static void Reconcile(const std::vector<Component*>& changed);
    static void Doom(Node& node, std::vector<Node*>& nodes, std::vector<Component*>& components);
    static void Retire(const std::vector<Component*>& components);
    static void AppendLive(const Node& node, std::vector<Component*>& live);

    static inline bool orderStale = true;
};

}  // namespace engine
