/*
 * Reports the parent of any other talk sensor entering the trigger, ignoring other colliders.
 */
#include "lobby/legacy/SensorTalk.h"

namespace zibbo {

COMPONENT(SensorTalk)

void SensorTalk::OnTriggerEnter(Collider& other) {
    if (other.node->Get<SensorTalk>()) onTalk(other.node->Parent());
}

}  // namespace zibbo
