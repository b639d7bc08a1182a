/*
 * Runs two drop timers side by side while play is on: one drops a random item at a random place,
 * the other a bad item at the player's x. Both end in Drop, which takes its speeds from the row at
 * diff.
 */
#include "minigames/arcade/falling/RandomObjectSpawner.h"

#include "engine/physics/Rigidbody.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(RandomObjectSpawner)

namespace {
constexpr int ITEMS_FOR_EACH_LIFE = 20;
/// Only a leap this long within one frame puts the aimed drop off.
constexpr float LEAP = 1.5F;
}  // namespace

void RandomObjectSpawner::OnCreate() {
    SignalsMinigame::_OnChangeState.Add(
        this, [this](MinigameFlowState state) { pause = state != MinigameFlowState::PLAING; });
}

void RandomObjectSpawner::OnFrame() {
    if (pause) {
        return;
    }
    if (timer < spawnerData.at(diff).timeToSpawn) {
        timer += Time::Delta();
    } else {
        Spawn();
        timer = 0;
    }
    AimAtPlayer();
}

void RandomObjectSpawner::Spawn() {
    // Refreshed just here, so a new level takes hold with the next random drop. With four rows,
    // level 7 uses row 3.
    diff = Clamp(gD->currentLevel, 0, static_cast<int>(spawnerData.size()) - 1);
    const float x = Random::Range(-xRange, xRange);
    Drop(Random::Pick(Random::Range(0, ITEMS_FOR_EACH_LIFE) == 0 ? goodItems : badItems), x);
}

void RandomObjectSpawner::AimAtPlayer() {
    const Vec3 position = player->Position();
    // The exchange stores the new position on either path, so the distance is that of one frame. A
    // leap starts the full wait again.
    if (glm::distance(position, std::exchange(playerLastPosition, position)) >= LEAP) {
        playerTimerCount = playerTimer;
        return;
    }
    playerTimerCount -= Time::Delta();
    if (playerTimerCount <= 0) {
        playerTimerCount = playerTimer;
        Drop(Random::Pick(badItems), position.x);
    }
}

void RandomObjectSpawner::Drop(const Ref<Node>& item, float x) const {
    const SpawnerData& row = spawnerData.at(diff);
    const Ref<Node> copy = Instantiate(item, Vec3(x, node->Position().y, 0), node);
    copy->Get<Rigidbody>()->AddImpulse({0, -Random::Range(row.minSpeed, row.maxSpeed)});
}

}  // namespace zibbo
