/*
 * Moves a node towards its target plus an offset, in the physics step or the late frame depending
 * on everyFrame, so that a single one of them moves it. While it has no target it keeps asking the
 * scene controller for the player. SetEndPosition replaces the easing with one jump that frames
 * the target for the end panel.
 */
#include "minigames/frame/shared/Follower.h"

#include "minigames/frame/LevelController.h"

namespace zibbo {

COMPONENT(Follower)

namespace {
constexpr float LOWEST_HEIGHT = -1000;
constexpr float FOCUS_DISTANCE = 0.1F;
}  // namespace

void Follower::OnCreate() {
    FindPlayer();
    node->SetPosition(targetPos + offsets);
    cam = node->Get<Camera>();
    if (playerPositionEndGameCanvas) {
        MeasureEndSpot();
    }
}

void Follower::OnPhysicsStep() {
    FindPlayer();
    if (target && !everyFrame) {
        Follow();
    }
}

void Follower::OnLateFrame() {
    if (target && everyFrame) {
        Follow();
    }
}

void Follower::AddTarget(const Ref<Node>& newTarget, bool autoCalcualteOffset) {
    target = newTarget;
    if (!target) {
        return;
    }
    if (autoCalcualteOffset) {
        // Taken before the jump below, which therefore leaves the node where it is.
        offsets = node->Position() - target->Position();
    }
    targetPos = target->Position();
    node->SetPosition(targetPos + offsets);
}

void Follower::SetEndPosition() {
    FindPlayer();
    if (!playerPositionEndGameCanvas || !target) {
        return;
    }
    // The zoom has to come before the measuring, since the spot's world position depends on the
    // camera's size.
    cam->size = cameraSizeZoom;
    MeasureEndSpot();
    // The offset runs from the spot to the node. With the node at x 10, the spot at 13 and the
    // target at 20, the node goes to 17, which brings the spot onto the target.
    endGameOffsets = Vec3(Vec2(node->Position() - poinPlayerInWorld), node->Position().z);
    node->SetPosition(target->Position() + endGameOffsets);
    target = {};
}

void Follower::FindPlayer() {
    if (!target && LevelController::controller) {
        target = LevelController::controller->GetPlayer();
    }
}

void Follower::Follow() {
    const Vec3 free(lockXAxisPosition ? 0 : 1, Vec2(lockYAxisPosition ? 0 : 1));
    targetPos = target->Position() * free + offsets;
    if (useMaxHeight) {
        // The limit applies after the offset, so maxHeight caps the node's own height and not the
        // target's.
        targetPos.y = std::max(LOWEST_HEIGHT, std::min(targetPos.y, maxHeight));
    }
    // At speed 5 and a delta of 0.02 it covers a tenth of the gap that is left. The clamp keeps a
    // long frame from overshooting.
    node->SetPosition(glm::mix(node->Position(), targetPos, std::clamp(speed * Time::Delta(), 0.0F, 1.0F)));
    if (OnEndFocusCallback && glm::distance(node->Position(), targetPos) < FOCUS_DISTANCE) {
        // The callback is emptied before it runs, so it fires once and may set a new one itself.
        std::exchange(OnEndFocusCallback, nullptr)();
    }
}

void Follower::MeasureEndSpot() {
    // This node's own camera is not the main one yet while it is being created ahead of it.
    const Ref<Camera> view = Camera::Main() ? Camera::Main() : cam;
    const RectTransform& spot = playerPositionEndGameCanvas->Rect();
    // One corner of the anchor box, the x of its maximum and the y of its minimum, stands for the
    // spot.
    poinPlayerInWorld = view->ViewportToWorld(Vec3(spot.AnchorMax().x, spot.AnchorMin().y, node->Position().z));
}

}  // namespace zibbo
