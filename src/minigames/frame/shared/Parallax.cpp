/*
 * Places a background layer after the frame's other updates, either from the camera's position or
 * by its own scrolling, for as long as the move signal leaves isMoving on. OnStart records the
 * start and the size of the sprite or tilemap, and the repeating works by shifting that start by
 * whole lengths. The camera must be known before Snap, which reads its visible area.
 */
#include "minigames/frame/shared/Parallax.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/terrain/Tilemap.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(Parallax)

void Parallax::OnEnable() {
    SignalsMinigame::_OnParalxMove.Add(this, &Parallax::OnParalxMove);
}

void Parallax::OnDisable() {
    // A disabled layer misses the signal and keeps the last isMoving that it was given.
    SignalsMinigame::_OnParalxMove.RemoveAll(this);
}

void Parallax::OnStart() {
    if (!cam) {
        cam = Camera::Main();
    }
    startPosX = node->Position().x;
    startPosY = node->Position().y;
    if (const Ref<SpriteRenderer> sprite = node->Get<SpriteRenderer>()) {
        lenghtX = sprite->Bounds().width;
        lenghtY = sprite->Bounds().height;
    }
    if (const Ref<Tilemap> tilemap = node->Get<Tilemap>()) {
        lenghtXTile = tilemap->Bounds().width;
        lenghtYTile = tilemap->Bounds().height;
    }
    // Comes after the start is recorded, because it overwrites one of its coordinates with an edge
    // of the view.
    Snap();
}

void Parallax::Snap() {
    const Rect view = cam->VisibleArea();
    switch (snapToScreen) {
        case SnapToScreen::NONE: break;
        case SnapToScreen::TOP: startPosY = view.Min().y; break;
        case SnapToScreen::LEFT: startPosX = view.Min().x; break;
        case SnapToScreen::RIGHT: startPosX = view.Max().x; break;
        case SnapToScreen::BOTTOM:
            startPosY = view.Max().y;
            SetPosY(-startPosY);
            break;
    }
}

void Parallax::OnLateFrame() {
    if (isMoving) {
        useInPlace ? ScrollInPlace() : FollowCamera();
    }
}

void Parallax::FollowCamera() {
    const Vec2 camera = cam->node->Position();
    const Vec2 effect(parallaxEffectX, parallaxEffectY);
    // With an effect of 0.8 and the camera at x 10, the layer sits 8 from its start and the camera
    // has travelled 2 over it. An effect of 1 pins the layer to the camera.
    node->SetPosition(Vec2(startPosX, startPosY) + camera * effect);
    Repeat(camera * (1.0F - effect));
}

void Parallax::ScrollInPlace() {
    node->Move(Vec2((parallaxEffectX + startPosX) * Time::Delta(), 0));
    if (lenghtX != 0 || lenghtY != 0) {
        JumpBack(lenghtX);
    }
    JumpBack(lenghtXTile);
    Repeat(1.0F - Vec2(parallaxEffectX, parallaxEffectY));
}

// Works for a view centred on x 0, as it takes -edge for the left side. With an edge of 10 and a
// length of 20, a layer moving right past 10 goes to -10, and one moving left past -10 goes to 10.
void Parallax::JumpBack(float length) {
    const float edge = Camera::Main()->VisibleArea().Max().x;
    const Vec3 position = node->Position();
    if (position.x > edge && parallaxEffectX > 0) {
        node->SetPosition(Vec3(edge - length, position.y, 0));
    } else if (position.x < -edge && parallaxEffectX < 0) {
        node->SetPosition(Vec3(length - edge, position.y, 0));
    }
}

void Parallax::Repeat(Vec2 travelled) {
    const auto repeat = [](float& start, float length, float distance) {
        // Shifts by one length a call at most: from start 0 and length 20, a distance of 21 moves
        // the start to 20. Without a sprite the length is 0 and the start stays put.
        if (std::abs(distance - start) > length) {
            start += Sign(distance - start) * length;
        }
    };
    if (!ignoreX) {
        repeat(startPosX, lenghtX, travelled.x);
    }
    if (!ignoreY) {
        repeat(startPosY, lenghtY, travelled.y);
    }
}

}  // namespace zibbo
