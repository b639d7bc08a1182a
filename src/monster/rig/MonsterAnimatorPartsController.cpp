/*
 * Keeps a list of the part animators under a root node and sends each newly asked state to all of
 * them. The list is gathered once at the start or again after every whole swap, as
 * `waitForSprtireSwaping` says. While a whole swap runs, the choice between running and idling by
 * speed is paused.
 */
#include "monster/rig/MonsterAnimatorPartsController.h"

#include "monster/MonsterSignals.h"
#include "monster/rig/MonsterProxyPart.h"

namespace zibbo {

COMPONENT(MonsterAnimatorPartsController)

namespace {
constexpr float RESTING_SPEED = 0.05F;
}

void MonsterAnimatorPartsController::OnStart() {
    // With no root assigned, the component's own node serves.
    if (!rootBehaviourMonster) rootBehaviourMonster = node;
    useVelocityToAnimate = static_cast<bool>(monsteRigidbody);
    if (!waitForSprtireSwaping) {
        partsAnimator = MonsterProxyPart::AnimatorsUnder(*rootBehaviourMonster);
        return;
    }
    MonsterSignals::_OnBeforeSwapAllMonsterSprite.Add(this, &MonsterAnimatorPartsController::OnBeforeSwapAll);
    MonsterSignals::_OnAfterSwapAllMonsterSprite.Add(this, &MonsterAnimatorPartsController::OnAfterSwapAll);
}

void MonsterAnimatorPartsController::OnBeforeSwapAll() {
    ready = false;
    // Forgetting the state lets the same name through again later, which `Play` would otherwise
    // drop as a repeat.
    currentAnimation.clear();
}

void MonsterAnimatorPartsController::OnAfterSwapAll() {
    partsAnimator = MonsterProxyPart::AnimatorsUnder(*rootBehaviourMonster);
    // Whatever was asked for during the swap has not reached these animators.
    currentAnimation.clear();
    ready = true;
}

void MonsterAnimatorPartsController::OnFrame() {
    if (useVelocityToAnimate && ready) {
        // The comparison is strict: a speed of 0.05 idles and 0.06 runs. This asks on every frame,
        // and `Play` passes on only the changes.
        Play(glm::length(monsteRigidbody->Velocity()) > RESTING_SPEED ? "Run" : "Idle");
    }
}

void MonsterAnimatorPartsController::Play(const std::string& name) {
    if (name == currentAnimation) return;
    currentAnimation = name;
    for (const Ref<Animator>& animator : partsAnimator) {
        // A reference in the list can have become empty since it was gathered, so each is tested.
        if (animator) animator->Play(name);
    }
}

}  // namespace zibbo
