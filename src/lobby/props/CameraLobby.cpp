/*
 * Moves the camera's position and size between the lobby and the door. OnCreate stores the lobby's
 * framing once as the original, while the start values are renewed after each travel.
 */
#include "lobby/props/CameraLobby.h"

namespace zibbo {

COMPONENT(CameraLobby)

void CameraLobby::OnCreate() {
    cam = node->Get<Camera>();
    followr = node->Get<Follower>();
    ResetStartPosition();
    originalPos = startPos;
    originalSizeZoom = startSizeZoom;
}

void CameraLobby::ResetStartPosition() {
    startPos = node->Position();
    startSizeZoom = cam->size;
}

Routine CameraLobby::CameraFocus(Vec2 finalPosition, float finalSize, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        const float t = elapsed / duration;
        // The bend is weighted by t: from 0 to 10 with a bend of 2, halfway gives 6.
        const Vec2 bend(xCurve.Evaluate(t), yCurve.Evaluate(t));
        node->SetPosition(Vec3(Lerp(Vec2(startPos), finalPosition + bend, t), originalPos.z));
        cam->size = Lerp(startSizeZoom, finalSize + sizeCurve.Evaluate(t), t);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop ends before t reaches 1, so the exact goal is set here, without any bend.
    node->SetPosition(Vec3(finalPosition, originalPos.z));
    cam->size = finalSize;
    ResetStartPosition();
}

}  // namespace zibbo
