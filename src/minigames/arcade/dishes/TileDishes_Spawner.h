#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/dishes/TileDishes_Difficulty.h"
#include "minigames/frame/shared/LoadListener.h"

namespace zibbo {

class TileDishes_LevelController;
class TileDishes_PlayerController;

/// Counts down from the first touch, and then drops dishes along its line until the game timer is empty.
class TileDishes_Spawner : public Component, public LoadListener {
public:
    void SpawnRandomObjectAtRandomPoint();
    /// One of the two dish templates, drawn by the current weights.
    Ref<Node> GetRandomTramp() const;
    bool DetectUI() const;
    float XRange() const { return xRange; }
    void SetXRange(float value) { xRange = std::abs(value); }

    /// Takes up the next row, or the last one afresh.
    void LevelUp();
    const TileDishes_Difficulty& LastRow() const { return tileDishes_DifficultyArray->tileDishes_Difficulties.back(); }
    /// The timer never holds more than it started with.
    void AddTime(float seconds) { gameCurrentTimer = std::min(gameCurrentTimer + seconds, gameTimer); }

    /// The pace in force: a row's, until the endless mode raises it.
    float timeToSpawn = 0;
    float fallSpeed = 0;
    float normalObjectSpawn = 0;
    float extraTimeObjectSpawn = 0;
    int neededPointsToLevelUp = 0;
    int level = 0;

    float gameTimer = 1;
    float gameCurrentTimer = 0;
    bool inGame = false;
    /// The countdown has brought the timer out.
    bool activateTime = false;
    bool pause = false;
    Ref<Node> timerGO;

private:
    void OnEnable() override { ListenForLoad(); }
    void OnStart() override;
    void OnFrame() override;

    void LoadRow();
    Routine CountDown();
    void RunGameTimer();

    Shared<TileDishes_DifficultyArray> tileDishes_DifficultyArray;
    /// The normal dish and the one that gives extra time.
    std::vector<Ref<Node>> items;
    /// Half the width of the line, around the world's middle.
    float xRange = 0;
    /// The timer ticks aloud for this long before it runs out.
    float warningTime = 0;
    Color startColor;
    Color midColor;
    Color finalColor;
    Ref<Text> counterText;
    Ref<Image> timerImage;
    Ref<Node> pointsGO;
    Ref<TileDishes_LevelController> levelController;
    Ref<TileDishes_PlayerController> player;
    FIELDS(tileDishes_DifficultyArray, items, xRange, gameTimer, warningTime, pause, startColor, midColor, finalColor,
           counterText, timerImage, timerGO, pointsGO, levelController, player)

    float counterTimer = 3;
    /// Since the last dish.
    float timer = 0;
    bool timeOn = false;
    bool hasTouch = false;
};

}  // namespace zibbo
