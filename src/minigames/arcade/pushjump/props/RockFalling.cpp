/*
 * Starts a timed collapse when the player enters the trigger: a wait, the warning, a second wait,
 * then added gravity.
 */
#include "minigames/arcade/pushjump/props/RockFalling.h"

#include "core/signals/SignalsAudio.h"
#include "engine/physics/Physics.h"

namespace zibbo {

COMPONENT(RockFalling)

void RockFalling::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) {
        StartRoutine(Crumble());
    }
}

Routine RockFalling::Crumble() {
    co_await Seconds(timeBeforeVibration);
    if (vibration) {
        vibration->SetEnabled(true);
        SignalsAudio::OnPlay("SFX_Action--warning");
    }
    // This wait also runs without a `vibration`. With waits of 0.5 and 1, the fall comes 1.5
    // seconds after the touch.
    co_await Seconds(timeBeforeFall);
    RockFall();
}

void RockFalling::RockFall() {
    node->GetInChildren<Rigidbody>()->gravityScale += fallSpeed;
}

}  // namespace zibbo
