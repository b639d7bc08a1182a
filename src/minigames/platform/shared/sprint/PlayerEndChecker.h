#pragma once

#include "minigames/frame/shared/CameraShakeController.h"

namespace zibbo::Sprint {

/// Reports the obstacles that a runner touches and, on every frame until it is disabled, a runner that has left the
/// screen's band of heights.
class PlayerEndChecker : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    Ref<Node> headFocus;

private:
    void OnFrame() override;

    /// Off for a player that judges its obstacles itself.
    bool checksObstacles = true;
    Ref<Node> hitParticle;
    Ref<CameraShakeController> cameraShakeController;
    bool hasScreenBorders = false;
    float downScreenPosition = 0;
    float upScreenPosition = 0;
    FIELDS(headFocus, checksObstacles, hitParticle, cameraShakeController, hasScreenBorders, downScreenPosition,
           upScreenPosition)
};

}  // namespace zibbo::Sprint
