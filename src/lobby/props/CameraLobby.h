#pragma once

#include "engine/animation/Curve.h"
#include "lobby/AnimationWait.h"
#include "minigames/frame/shared/Follower.h"

namespace zibbo {

/// Takes the lobby's camera to the door and back. Its node also holds the camera and a `Follower`.
class CameraLobby : public Component {
public:
    void TravelToDoor(std::function<void()> onEnd) { StartRoutine(Then(TravelToDoor(), std::move(onEnd))); }
    void TravelToLobby(std::function<void()> onEnd) { StartRoutine(Then(TravelToLobby(), std::move(onEnd))); }
    Routine TravelToDoor() { return CameraFocus(doorPosition->Position(), doorSizeZoom, speedDoorZoom); }
    Routine TravelToLobby() { return CameraFocus(originalPos, originalSizeZoom, speedLobbyZoom); }

    /// An empty monster stops the following.
    void FollowNewMonster(const Ref<Node>& monster) { followr->AddTarget(monster, true); }
    /// The next travel starts from where the camera is now.
    void ResetStartPosition();

protected:
    void OnCreate() override;

private:
    Routine CameraFocus(Vec2 finalPosition, float finalSize, float duration);

    Ref<Node> doorPosition;
    float doorSizeZoom = 5;
    /// Both are durations, in seconds.
    float speedDoorZoom = 1;
    float speedLobbyZoom = 1;
    /// Added to the goal during a travel, to bend its path.
    Curve sizeCurve;
    Curve xCurve;
    Curve yCurve;
    FIELDS(doorPosition, doorSizeZoom, speedDoorZoom, speedLobbyZoom, sizeCurve, xCurve, yCurve)

    Ref<Camera> cam;
    Ref<Follower> followr;
    Vec3 originalPos{0};
    Vec3 startPos{0};
    float originalSizeZoom = 0;
    float startSizeZoom = 0;
};

}  // namespace zibbo
