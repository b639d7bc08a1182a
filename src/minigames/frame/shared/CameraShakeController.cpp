/*
 * Offsets the node at random on each frame of a shake, then puts it back and rearms the timer for
 * the next one.
 */
#include "minigames/frame/shared/CameraShakeController.h"

namespace zibbo {

COMPONENT(CameraShakeController)

void CameraShakeController::OnStart() {
    originalPosition = node->Position();
    shakeTimer = shakeDuration;
}

void CameraShakeController::OnFrame() {
    if (!shakeEnabled) {
        return;
    }
    if (shakeTimer > 0) {
        node->SetPosition(originalPosition + Vec3(Random::InsideUnitCircle() * shakeIntensity, 0));
        // decreaseFactor shortens the shake: a duration of 1 with a factor of 2 lasts half a
        // second.
        shakeTimer -= Time::Delta() * decreaseFactor;
    } else {
        shakeEnabled = false;
        shakeTimer = shakeDuration;
        node->SetPosition(originalPosition);
    }
}

}  // namespace zibbo
