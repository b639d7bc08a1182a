/*
 * Moves and zooms the creator's camera in two ways: timed glides to a part and back, and direct
 * control by pinch or wheel. Glides run as one routine that is replaced by the next, while manual
 * input is read each frame and applied within the limits. The position and size found at start are
 * the view that a reset returns to.
 */
#include "monster/creator/MonsterCameraController.h"

#include "core/signals/UiSignalsMonsterCreator.h"
#include "engine/input/Input.h"
#include "monster/creator/MonsterCameraTargetOverride.h"

namespace zibbo {

COMPONENT(MonsterCameraController)
COMPONENT(MonsterCameraTargetOverride)

void MonsterCameraController::OnStart() {
    cam = node->Get<Camera>();
    originalSize = cam->size;
    originalPos = node->Position();
}

void MonsterCameraController::FocusOnPart(const Ref<Node>& target) {
    if (!cam) {
        return;
    }
    // The exchange stores the new target and compares the old one. Focusing on one part three
    // times therefore glides in, out and in again, because the reset clears isFocused but keeps
    // the target.
    if (std::exchange(previousTarget, target) == target && isFocused) {
        ResetCameraPosition();
        return;
    }
    isFocused = true;
    const Ref<MonsterCameraTargetOverride> framing = target->Get<MonsterCameraTargetOverride>();
    const Vec2 offset = framing ? framing->FocusOffset : Vec2(focusOffset);
    GlideTo(Vec2(target->Position()) + offset, framing ? framing->TargetSize : targetSize);
}

void MonsterCameraController::ResetCameraPosition() {
    if (cam) {
        isFocused = false;
        GlideTo(originalPos, originalSize);
    }
}

void MonsterCameraController::GlideTo(Vec2 position, float size) {
    // Two glides at once would both write the position and size in each frame.
    StopAllRoutines();
    StartRoutine(CameraFocus(position.x, position.y, size));
}

Routine MonsterCameraController::CameraFocus(float finalXValue, float finalYValue, float finalSizeValue) {
    float elapsed = 0;
    while (elapsed < focusDuration) {
        const float t = elapsed / focusDuration;
        const Vec2 goal(xCurve.Evaluate(t) * finalXValue, yCurve.Evaluate(t) * finalYValue);
        // Each step starts from where the camera is now, not from where the glide began. At t =
        // 0.5 it covers half of the distance still left.
        node->SetPosition(Lerp(Vec2(node->Position()), goal, t));
        cam->size = Lerp(cam->size, sizeCurve.Evaluate(t) * finalSizeValue, t);
        elapsed += Time::Delta();
        co_await EndOfFrame();
    }
    // The loop ends before t is used at 1, so the exact goal is set here. A duration of zero skips
    // the loop and jumps straight to it.
    node->SetPosition(Vec3(finalXValue, finalYValue, originalPos.z));
    cam->size = finalSizeValue;
}

void MonsterCameraController::CameraManualMovement() {
    if (!pinchToZoomActive) {
        return;
    }
    const bool isPinch = Input::TouchCount() == 2;
    if (isPinch) {
        const Touch& first = Input::Touches()[0];
        const Touch& second = Input::Touches()[1];
        const Vec2 firstBefore = first.position - first.delta;
        const Vec2 secondBefore = second.position - second.delta;
        Pinch(glm::distance(first.position, second.position) - glm::distance(firstBefore, secondBefore),
              (firstBefore + secondBefore) / 2.0F, (first.position + second.position) / 2.0F);
    } else if (Input::Wheel() != 0) {
        // A mouse cannot pan, so the wheel zooms on what is under the pointer.
        const Vec2 pointer = Input::PointerPosition();
        const Vec2 aim = cam->ScreenToWorld(pointer);
        Pinch(Input::Wheel() * wheelSpread, pointer, pointer);
        // The first call changes the size around a still pointer. This one has no spread and only
        // pans, to bring the point that was under the pointer back there.
        Pinch(0, cam->WorldToScreen(aim), pointer);
    }
    // Listeners hear only of changes, and the wheel never counts as a pinch.
    if (std::exchange(isUseZoom, isPinch) != isPinch) {
        UiSignalsMonsterCreator::OnIsZoom(isPinch);
    }
}

void MonsterCameraController::Pinch(float spread, Vec2 from, Vec2 to) {
    // Set before the conversions below, which depend on it. With the default zoomSlow, fingers
    // that part by 100 units take the size from 4 to 3.
    cam->size = Clamp(cam->size - spread * zoomSlow, minSize, maxSize);
    const Vec2 position = Vec2(node->Position()) + cam->ScreenToWorld(from) - cam->ScreenToWorld(to);
    // With the default limits, size 3 keeps y between -5 + 3 = -2 and 7 - 3 = 4. At the start size
    // or wider, y stays at the last posY.
    if (cam->size < originalSize) {
        // A view too tall for both limits keeps to the lower one.
        posY = std::max(std::min(position.y, yTopLimit - cam->size), yBottomLimit + cam->size);
    }
    node->SetPosition(Vec2(Clamp(position.x, -xLimit, xLimit), posY));
}

}  // namespace zibbo
