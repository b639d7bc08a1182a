/*
 * Carries a falling item from creation to its first contact: it spins with its speed, freezes and
 * resumes with the flow state, and hands the contact to TaskOnTrigger. An override has to call
 * Vanish there, or later contacts come through as well.
 */
#include "minigames/arcade/falling/ItemBase.h"

#include "engine/physics/Collider.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(ItemBase)

namespace {
constexpr float DEGREES_PER_UNIT = 30;
}

void ItemBase::OnCreate() {
    rigidB = node->Get<Rigidbody>();
    direction = Random::Chance(0.5F) ? 1 : -1;
    SignalsMinigame::_OnChangeState.Add(this, &ItemBase::OnChangeState);
}

void ItemBase::OnFrame() {
    if (!isPause) {
        // The spin follows the speed: at 4 units a second it turns 120 degrees a second.
        node->Rotate(glm::length(rigidB->Velocity()) * static_cast<float>(direction) * DEGREES_PER_UNIT *
                     Time::Delta());
    }
}

void ItemBase::OnChangeState(MinigameFlowState state) {
    // Only a real change acts, since saving the velocity again during a pause would overwrite it
    // with that of the static body.
    const bool wasPaused = std::exchange(isPause, state != MinigameFlowState::PLAING);
    if (wasPaused && !isPause) {
        rigidB->SetType(BodyType::Dynamic);
        rigidB->SetVelocity(velocity);
    } else if (isPause && !wasPaused) {
        velocity = rigidB->Velocity();
        rigidB->SetType(BodyType::Static);
    }
    if (state == MinigameFlowState::POPUP_AFTER_AD) {
        Destroy(node);
    }
}

void ItemBase::OnTriggerEnter(Collider& other) {
    if (!hasVanished) {
        TaskOnTrigger(other.HasTag("Player"), other);
    }
}

void ItemBase::Vanish(bool isPlayer) {
    hasVanished = true;
    if (const Ref<ParticleItem>& effect = isPlayer ? playerEffect : groundEffect) {
        effect->UseParticle(node->Position());
    }
    Destroy(node);
}

}  // namespace zibbo
