#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace zibbo {

/// Owns the run's lives, and shows them. It starts with one for each slot.
class UiLife : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnAddLife(int amount);
    void Increase();
    void Decrece();
    void Show(int index, bool full) const;

    Ref<Node> parentLife;
    FIELDS(parentLife)

    std::vector<Ref<Node>> lifs;
    std::vector<Ref<Animator>> lifesAnimator;
    int count = 0;
};

}  // namespace zibbo
