#pragma once

#include "minigames/arcade/dishes/TileDishes_HandHolder.h"
#include "minigames/arcade/dishes/TileDishes_Pointer.h"
#include "minigames/arcade/dishes/TileDishes_Spawner.h"
#include "minigames/frame/shared/MonsterModelHolder.h"

namespace zibbo {

/// The waiter, who walks while a button is held. It also keeps the endless mode's count and tuning.
class TileDishes_PlayerController : public MonsterModelHolder {
public:
    void MovementRight() { Walk(maxSpeed); }
    void MovementLeft() { Walk(-maxSpeed); }
    bool DetectRightButton() const;
    bool DetectLeftButton() const;
    static void ShowParticles(const Ref<Node>& particles) { particles->SetActive(true); }
    static void HideParticles(const Ref<Node>& particles) { particles->SetActive(false); }
    void SetStop() { anim->Rebind(); }

    /// Counts a dish of the endless mode. True when it completes a tower, which makes the next one harder.
    bool CountEndlessDish();

    bool isRight = true;
    bool canRotate = true;
    /// True until the first touch.
    bool showInitialText = true;
    Vec3 initialPosition{0};
    int currentDishesLastLevel = 0;
    int neededDishesLastLevel = 1;
    Ref<TileDishes_LevelController> levelController;
    Ref<TileDishes_Pointer> points;
    Ref<TileDishes_Spawner> spawner;
    Ref<TileDishes_HandHolder> handHolder;
    Ref<Node> initialText;
    /// Its first child plays when a tower is served.
    Ref<Node> nextRoundParticles;

private:
    void OnCreate() override { points = node->Get<TileDishes_Pointer>(); }
    void OnStart() override;
    void OnFrame() override;

    void FollowMotion();
    void Walk(float speed);
    void RaisePace();

    float maxSpeed = 1;
    /// How far from the middle it can go.
    float walkRange = 0;
    /// The yaw when facing right, and left.
    float rotationAngle = 0;
    float reverseRotationAngle = 180;
    /// What each tower of the endless mode changes, and how far. The weights' limits count from the last row's.
    float substractSpawnTime = 0;
    float minSpawnTime = 0;
    float addFallSpeed = 0;
    float maxFallSpeed = 0;
    float addNormalDishSpawn = 0;
    float maxNormalDishSpawn = 0;
    float subtractSpecialDishSpawn = 0;
    float minSpecialDishSpawn = 0;
    int addNeededDishesLastLevel = 0;
    int maxNeededDishesLastLevel = 0;
    Ref<Node> walkParticles;
    FIELDS_WITH(MonsterModelHolder, maxSpeed, walkRange, rotationAngle, reverseRotationAngle, substractSpawnTime,
                minSpawnTime, addFallSpeed, maxFallSpeed, addNormalDishSpawn, maxNormalDishSpawn,
                subtractSpecialDishSpawn, minSpecialDishSpawn, neededDishesLastLevel, addNeededDishesLastLevel,
                maxNeededDishesLastLevel, levelController, spawner, handHolder, initialText, nextRoundParticles,
                walkParticles)

    float _lastXPos = 0;
};

}  // namespace zibbo
