#pragma once

#include "minigames/frame/shared/GameDifficulty.h"

namespace zibbo {

/// The rain at one level of difficulty.
struct SpawnerData {
    float timeToSpawn = 0;
    float minSpeed = 0;
    float maxSpeed = 0;
    FIELDS(timeToSpawn, minSpeed, maxSpeed)
};

/// Drops items from its own height: at random places, and every so often right above the player.
class RandomObjectSpawner : public Component {
public:
    float XRange() const { return xRange; }
    void SetXRange(float value) { xRange = std::abs(value); }

protected:
    void OnCreate() override;
    void OnStart() override { playerLastPosition = player->Position(); }
    void OnFrame() override;

private:
    void Spawn();
    void AimAtPlayer();
    void Drop(const Ref<Node>& item, float x) const;

    std::vector<Ref<Node>> goodItems;
    std::vector<Ref<Node>> badItems;
    float xRange = 0;
    Ref<GameDifficulty> gD;
    std::vector<SpawnerData> spawnerData;  ///< Easiest first.
    Ref<Node> player;
    float playerTimer = 2;  ///< Seconds between aimed drops.
    float playerTimerCount = 1;
    FIELDS(goodItems, badItems, xRange, gD, spawnerData, player, playerTimer, playerTimerCount)

    float timer = 0;
    Vec3 playerLastPosition{0};
    int diff = 0;
    bool pause = true;
};

}  // namespace zibbo
