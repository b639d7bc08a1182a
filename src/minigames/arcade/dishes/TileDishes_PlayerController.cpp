/*
 * Walks the monster while the first touch rests on a direction button, and tunes the endless mode.
 * Each frame compares the position with the last one for the animation and the facing, and only
 * then reads input, so a step shows in the animation one frame later. CountEndlessDish is called
 * as dishes score, and passes each completed tower on to RaisePace, which changes the spawner's
 * values directly.
 */
#include "minigames/arcade/dishes/TileDishes_PlayerController.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "minigames/arcade/dishes/TileDishes_LevelController.h"

namespace zibbo {

COMPONENT(TileDishes_PlayerController)

namespace {
constexpr float TURNING_SPEED = 0.25F;

/// These two leave alone a value that is past its limit already.
template <class T>
void Raise(T& value, T step, T limit) {
    // With a step of 3 and a limit of 10, 8 becomes 10, while 12 stays 12.
    value = std::max(value, std::min(value + step, limit));
}
void Lower(float& value, float step, float limit) {
    value = std::min(value, std::max(value - step, limit));
}
}  // namespace

void TileDishes_PlayerController::OnStart() {
    SetPlay("BT_IdleWalkTower");
    initialPosition = node->Position();
    _lastXPos = initialPosition.x;
}

void TileDishes_PlayerController::OnFrame() {
    nextRoundParticles->SetPosition(Vec2(handHolder->node->Position().x, nextRoundParticles->Position().y));
    // FollowMotion divides by the delta, so a frame of no length is left out.
    if (Time::Delta() > 0) {
        FollowMotion();
    }
    if (!levelController->canMove || Input::TouchCount() == 0) {
        HideParticles(walkParticles);
        return;
    }
    const TouchPhase phase = Input::Touches().front().phase;
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
        if (DetectRightButton()) {
            MovementRight();
        } else if (DetectLeftButton()) {
            MovementLeft();
        }
    }
}

void TileDishes_PlayerController::FollowMotion() {
    const float x = node->Position().x;
    // The exchange returns the old x and stores the new one: from 1.9 to 2.0 in 0.05 seconds is a
    // velocity of 2.
    const float velocity = (x - std::exchange(_lastXPos, x)) / Time::Delta();
    anim->SetFloat("speed", std::abs(velocity) / maxSpeed);
    // Below this speed the monster keeps its facing, so standing still does not turn it.
    if (canRotate && std::abs(velocity) > TURNING_SPEED) {
        isRight = velocity > 0;
        node->SetEulerAngles({0, isRight ? rotationAngle : reverseRotationAngle, 0});
    }
}

bool TileDishes_PlayerController::DetectRightButton() const {
    return EventSystem::IsOverTag(Input::PointerPosition(), "ButtonRight");
}

bool TileDishes_PlayerController::DetectLeftButton() const {
    return EventSystem::IsOverTag(Input::PointerPosition(), "ButtonLeft");
}

void TileDishes_PlayerController::Walk(float speed) {
    const Vec2 at = node->Position();
    node->SetPosition(Vec2(Clamp(at.x + speed * Time::Delta(), -walkRange, walkRange), at.y));
    ShowParticles(walkParticles);
}

bool TileDishes_PlayerController::CountEndlessDish() {
    // With three dishes needed, two calls return false, and the third resets the count and returns
    // true.
    if (++currentDishesLastLevel < neededDishesLastLevel) {
        return false;
    }
    currentDishesLastLevel = 0;
    RaisePace();
    return true;
}

void TileDishes_PlayerController::RaisePace() {
    const TileDishes_Difficulty& last = spawner->LastRow();
    Raise(neededDishesLastLevel, addNeededDishesLastLevel, maxNeededDishesLastLevel);
    Lower(spawner->timeToSpawn, substractSpawnTime, minSpawnTime);
    Raise(spawner->fallSpeed, addFallSpeed, maxFallSpeed);
    // The limit is relative: a last row's weight of 60 and a maximum of 20 stop the rise at 80.
    Raise(spawner->normalObjectSpawn, addNormalDishSpawn, last.normalObjectSpawn + maxNormalDishSpawn);
    Lower(spawner->extraTimeObjectSpawn, subtractSpecialDishSpawn, last.extraTimeObjectSpawn - minSpecialDishSpawn);
}

}  // namespace zibbo
