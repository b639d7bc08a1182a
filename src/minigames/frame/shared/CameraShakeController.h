#pragma once

#include "core/Game.h"

namespace zibbo {

/// Rattles its node around the place where it started, so keep it off a camera that travels.
class CameraShakeController : public Component {
public:
    void EnableCameraShake() { shakeEnabled = true; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float shakeDuration = 0;
    float shakeIntensity = 0;
    float decreaseFactor = 1;
    FIELDS(shakeDuration, shakeIntensity, decreaseFactor)

    float shakeTimer = 0;
    bool shakeEnabled = false;
    Vec3 originalPosition{0};
};

}  // namespace zibbo
