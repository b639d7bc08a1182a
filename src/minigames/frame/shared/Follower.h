#pragma once

#include "core/Game.h"
#include "engine/render/Camera.h"

namespace zibbo {

/// Eases its node, usually a camera, after a target. Without one it follows the scene controller's player, if any.
class Follower : public Component {
public:
    /// Jumps to the target, or stops following when it is empty. The calculated offset is the one it has right now.
    void AddTarget(const Ref<Node>& newTarget, bool autoCalcualteOffset);
    /// Zooms in so that the target shows at the end panel's spot, and lets go of it.
    void SetEndPosition();

    /// Called once, when the goal is reached.
    std::function<void()> OnEndFocusCallback;

    Ref<Node> target;
    Vec3 offsets{0};
    Vec3 targetPos{0};
    /// A locked axis stays at its offset. Locking y locks the depth too.
    bool lockXAxisPosition = false;
    bool lockYAxisPosition = false;
    /// The share of the way that it covers in a second.
    float speed = 5;
    bool useMaxHeight = false;
    float maxHeight = 0;
    /// Its anchors mark the spot on the screen.
    Ref<Node> playerPositionEndGameCanvas;
    float cameraSizeZoom = 5;
    /// Moves with the frames rather than the physics steps, which would judder behind an interpolated body.
    bool everyFrame = false;
    FIELDS(target, offsets, targetPos, lockXAxisPosition, lockYAxisPosition, speed, useMaxHeight, maxHeight,
           playerPositionEndGameCanvas, cameraSizeZoom, everyFrame)

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    void FindPlayer();
    void Follow();
    void MeasureEndSpot();

    Vec3 poinPlayerInWorld{0};
    Vec3 endGameOffsets{0};
    Ref<Camera> cam;
};

}  // namespace zibbo
