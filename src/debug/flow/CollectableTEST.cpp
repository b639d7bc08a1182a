#include "debug/flow/CollectableTEST.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo::test {

COMPONENT(CollectableTEST)

void CollectableTEST::OnCreate() {
    SignalsMinigame::_OnChangeState.Add(this, &CollectableTEST::OnChangeState);
}

void CollectableTEST::OnChangeState(MinigameFlowState state) {
    isEnable = state == MinigameFlowState::PLAING;
    colliderObject->SetEnabled(isEnable);
}

void CollectableTEST::OnTriggerEnter(Collider& /*other*/) {
    if (!isEnable) {
        return;
    }
    switch (type) {
        case Type::TIME_INCREMETN:
        case Type::TIME_DECREMETN: SignalsMinigame::OnAddTime(incrementOrDecrement); break;
        case Type::LIFE_INCREMETN:
        case Type::LIFE_DECREMETN: SignalsMinigame::OnAddLife(static_cast<int>(incrementOrDecrement)); break;
        case Type::POINS_INCREMENT: SignalsMinigame::OnAddPoins(static_cast<int>(incrementOrDecrement)); break;
    }
    StartRoutine(Toggle());
}

Routine CollectableTEST::Toggle() {
    constexpr int MOST_SECONDS = 2;
    SetShown(false);
    co_await Seconds(static_cast<float>(Random::Range(1, MOST_SECONDS + 1)));
    SetShown(true);
}

void CollectableTEST::SetShown(bool shown) const {
    colliderObject->SetEnabled(shown);
    for (const Ref<SpriteRenderer>& grafic : grafics) {
        grafic->SetEnabled(shown);
    }
    for (const Ref<Node>& child : node->Children()) {
        child->SetActive(shown);
    }
}

}  // namespace zibbo::test
