/*
 * Counts lives over the slots collected from its own node, and tells one callback when none are
 * left.
 */
#include "minigames/frame/older/LifeController.h"

#include "minigames/frame/hud/LifeSlots.h"

namespace zibbo {

COMPONENT(LifeController)
ACTION(LifeController, Increase)
ACTION(LifeController, Decrece)

void LifeController::OnCreate() {
    CollectLifeSlots(*node, lifs, lifesAnimator);
    count = static_cast<int>(lifs.size());
}

void LifeController::Increase() {
    if (count < std::ssize(lifs)) {
        lifs[count++]->SetActive(true);
    }
}

void LifeController::Decrece() {
    // Further losses at zero are ignored, so OnEmpty is not called again for them.
    if (count == 0) {
        return;
    }
    // Lowered first, as the new count is the index of the life lost: from 3 lives, index 2.
    --count;
    if (!lifesAnimator.empty()) {
        lifesAnimator.at(count)->SetTrigger("isDamaged");
    }
    if (count == 0 && OnEmpty) {
        OnEmpty();
    }
}

LifeController& LifeController::AddOnEmpty(std::function<void()> callback) {
    OnEmpty = std::move(callback);
    return *this;
}

}  // namespace zibbo
