/*
 * Keeps the count of lives behind the life signals: it answers queries, and turns each change into
 * steps of one that redraw a single slot. Lives fill from index 0, so `count` is also the index of
 * the next slot to fill.
 */
#include "minigames/frame/hud/UiLife.h"

#include "minigames/frame/SignalsMinigame.h"
#include "minigames/frame/hud/LifeSlots.h"

namespace zibbo {

COMPONENT(UiLife)

void UiLife::OnCreate() {
    SignalsMinigame::_OnAddLife.Add(this, &UiLife::OnAddLife);
    SignalsMinigame::_QueryLife.Add(this, [this](const std::function<void(int)>& answer) { answer(count); });
    CollectLifeSlots(*parentLife, lifs, lifesAnimator);
    count = static_cast<int>(lifs.size());
}

void UiLife::OnEnable() {
    // The slots' animators start over as they are enabled, which is after this.
    CallAfter(0, [this] {
        for (int index = 0; index < count; ++index) {
            Show(index, true);
        }
    });
}

void UiLife::OnAddLife(int amount) {
    amount < 0 ? SignalsMinigame::OnLifeDecreases(amount) : SignalsMinigame::OnLifeIncreases(amount);
    // The signal above carries the whole amount, but the loop stops at zero: with 2 lives, -5
    // takes two and raises OnLifeEmpty once.
    for (; amount < 0 && count > 0; ++amount) {
        Decrece();
    }
    for (; amount > 0; --amount) {
        Increase();
    }
}

void UiLife::Increase() {
    // Each life beyond the last slot raises OnLifeFull and leaves the count alone.
    if (count == std::ssize(lifs)) {
        SignalsMinigame::OnLifeFull();
    } else {
        Show(count++, true);
    }
}

void UiLife::Decrece() {
    Show(--count, false);
    if (count == 0) {
        SignalsMinigame::OnLifeEmpty();
    }
}

void UiLife::Show(int index, bool full) const {
    if (lifesAnimator.empty()) {
        lifs.at(index)->Child(1)->SetActive(full);
    } else {
        lifesAnimator.at(index)->Play(full ? "on" : "off");
    }
}

}  // namespace zibbo
