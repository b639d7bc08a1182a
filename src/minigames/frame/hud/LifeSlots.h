#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace zibbo {

/// Reads a row of lives. Each active child of `row` is a slot: its second child is the life, and it may have an
/// animator.
inline void CollectLifeSlots(const Node& row, std::vector<Ref<Node>>& lives, std::vector<Ref<Animator>>& animators) {
    for (const Ref<Node>& slot : row.Children()) {
        if (!slot->IsActiveSelf()) {
            continue;
        }
        lives.push_back(slot->Child(1));
        if (const Ref<Animator> animator = slot->Get<Animator>()) {
            animators.push_back(animator);
        }
    }
}

}  // namespace zibbo
