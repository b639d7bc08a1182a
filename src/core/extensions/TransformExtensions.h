#pragma once

#include "core/Game.h"
#include "core/extensions/ArrayExtensions.h"

namespace zibbo {

/// Loops over a node's children. Those that answer say whether there was any child.
namespace TransformExtensions {

/// `action` takes `(child)` or `(index, child)`. Children that it adds are not visited.
template <class Action>
bool ForEachChild(const Ref<Node>& parent, Action action) {
    const std::vector<Ref<Node>> children = parent->Children();
    ArrayExtensions::ForEach(children, action);
    return !children.empty();
}

/// The same over each child's `T`; it stops at the first child that has none.
template <class T, class Action>
bool ForEachChild(const Ref<Node>& parent, Action action) {
    std::vector<Ref<T>> components;
    for (int index = 0; index < parent->ChildCount() && parent->Child(index)->Get<T>(); ++index) {
        components.push_back(parent->Child(index)->Get<T>());
    }
    const bool hasChildren = parent->ChildCount() > 0;
    ArrayExtensions::ForEach(components, action);
    return hasChildren;
}

template <class Action>
bool ForEachChildReverse(const Ref<Node>& parent, Action action) {
    const std::vector<Ref<Node>> children = parent->Children();
    std::for_each(children.rbegin(), children.rend(), action);
    return !children.empty();
}

/// Calls `action` with each node's `T`, which may be empty.
template <class T, class Action>
bool ForEach(const std::vector<Ref<Node>>& nodes, Action action) {
    for (const Ref<Node>& node : nodes) {
        action(node->Get<T>());
    }
    return !nodes.empty();
}

/// Destroys the children from `startIndex` on, before it returns.
inline bool DestoryChild(const Ref<Node>& parent, int startIndex = 0) {
    const int count = parent->ChildCount();
    std::vector<Ref<Node>> doomed;
    for (int index = startIndex; index < count; ++index) {
        doomed.push_back(parent->Child(index));
    }
    std::ranges::for_each(doomed, DestroyImmediate);
    return count > 0;
}

inline std::vector<Ref<Node>> GetChilds(const Ref<Node>& parent) {
    return parent->Children();
}

/// Empty when there is no child.
inline Ref<Node> RandomChild(const Ref<Node>& parent) {
    return parent->ChildCount() == 0 ? Ref<Node>() : Random::Pick(parent->Children());
}

}  // namespace TransformExtensions

}  // namespace zibbo
