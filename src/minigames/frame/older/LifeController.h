#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace zibbo {

/// The older row of lives: one child of its node for each.
class LifeController : public Component {
public:
    void Increase();
    void Decrece();
    /// Replaces any earlier one.
    LifeController& AddOnEmpty(std::function<void()> callback);

protected:
    void OnCreate() override;

private:
    std::function<void()> OnEmpty;
    std::vector<Ref<Node>> lifs;
    std::vector<Ref<Animator>> lifesAnimator;
    int count = 0;
};

}  // namespace zibbo
