/*
 * Switches a list of nodes on or off in list order; no entry may be empty.
 */
#pragma once

#include "core/Game.h"

namespace zibbo {

namespace GameObjectExtensions {

inline void SetActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        node->SetActive(active);
    }
}

}  // namespace GameObjectExtensions

}  // namespace zibbo
