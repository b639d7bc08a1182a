/*
 * Turns the head's first touch of the ground in a started game into two sounds and, deathTimer
 * seconds later, the signal that ends the run. OnFrame fills in the car and the joint's body if
 * they are not set yet.
 */
#include "minigames/arcade/hill/car/PlayerDeathByHead.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "engine/physics/Collider.h"
#include "minigames/arcade/hill/HillClimbManager.h"
#include "minigames/arcade/hill/car/DriveCar.h"
#include "minigames/frame/EndingSignals.h"

namespace zibbo {

COMPONENT(PlayerDeathByHead)

void PlayerDeathByHead::OnStart() {
    // The flag is static and outlives this object, so without the reset a new run could not end by
    // a bump.
    isDeath = true;
    hitParticles->node->SetActive(false);
    hinge = node->Get<FixedJoint>();
}

void PlayerDeathByHead::OnFrame() {
    if (!carRb) {
        carRb = Scenes::Find<DriveCar>()->node;
    }
    if (!hinge->connectedBody) {
        hinge->connectedBody = carRb->Get<Rigidbody>();
    }
}

void PlayerDeathByHead::OnCollisionEnter(const Collision& collision) {
    if (collision.collider->layer != Layer::Ground) {
        return;
    }
    hitParticles->node->SetActive(true);
    // The game is tested first, so a bump before the start does not use up the flag. Later bumps
    // still show the particles but end nothing.
    if (HillClimbManager::gameStarted && std::exchange(isDeath, false)) {
        SignalsAudio::OnPlay("SFX_Action--bonk");
        SignalsMonsterAudio::OnPlay(MonsterAudio::damage);
        CallAfter(deathTimer, [ground = collision.collider->node] { EndingSignals::onCollideObstacle(ground); });
    }
}

}  // namespace zibbo
