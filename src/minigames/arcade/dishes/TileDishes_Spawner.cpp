/*
 * Runs a round of falling dishes: the first press starts the CountDown routine, and its end opens
 * the gate in OnFrame behind which dishes drop and the game timer runs. The pace comes from one
 * row of the difficulty table, which LoadRow copies into public fields, so a change made to them
 * from outside lasts until the next LoadRow. An empty timer is reported to the level controller,
 * which decides what follows.
 */
#include "minigames/arcade/dishes/TileDishes_Spawner.h"

#include "core/signals/SignalsAudio.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/arcade/dishes/TileDishes_LevelController.h"
#include "minigames/arcade/penalty/PenaltyKickRules.h"
#include "minigames/platform/shared/GameTouch.h"
#include "minigames/platform/shared/WeightedChoice.h"

namespace zibbo {

COMPONENT(TileDishes_Spawner)
ASSET(TileDishes_DifficultyArray)

namespace {
/// Before the countdown and after it.
constexpr float BREATH_SECONDS = 0.5F;
}  // namespace

void TileDishes_Spawner::OnStart() {
    gameCurrentTimer = gameTimer;
    LoadRow();
    timerGO->SetActive(false);
    pointsGO->SetActive(false);
}

void TileDishes_Spawner::OnFrame() {
    // Uses the fill left by the previous frame, and keeps the present colour when the rules give
    // none.
    timerImage->color = PenaltyKickRules::TimerColor(timerImage->fillAmount, startColor, midColor, finalColor)
                            .value_or(timerImage->color);
    if (Input::TouchCount() > 0 && DetectUI()) {
        return;
    }
    // The exchange stands last in the chain, so a press refused during loading or at a time scale
    // of 0 does not use up the one start.
    if (Input::WasPressed() && IsLoaded() && Time::Scale() > 0 && !std::exchange(hasTouch, true)) {
        player->showInitialText = false;
        StartRoutine(CountDown());
    }
    if (pause || !inGame) {
        return;
    }
    if (timer < timeToSpawn) {
        timer += Time::Delta();
    } else {
        SpawnRandomObjectAtRandomPoint();
        timer = 0;
    }
    if (timeOn) {
        RunGameTimer();
    }
    timerImage->fillAmount = Clamp01(gameCurrentTimer / gameTimer);
}

bool TileDishes_Spawner::DetectUI() const {
    return GameTouch::IsOverUiItem();
}

Routine TileDishes_Spawner::CountDown() {
    player->initialText->SetActive(false);
    pointsGO->SetActive(true);
    co_await Seconds(BREATH_SECONDS);

    int shown = -1;
    // A counterTimer of 3 shows 3 at once, 2 from about 2.5 seconds left, 1 from 1.5, and from 0.5
    // the timer in place of the text. The first and last steps thus last half as long as the
    // others.
    for (float left = counterTimer; left >= 0; left -= Time::Delta()) {
        if (const int number = RoundToInt(left); std::exchange(shown, number) != number) {
            // Shown anew for each number, so that each pops in.
            counterText->node->SetActive(false);
            counterText->SetText(std::to_string(number));
            activateTime = number == 0;
            (activateTime ? timerGO : counterText->node)->SetActive(true);
            SignalsAudio::OnPlay(activateTime ? "SFX_Minigame--go" : "SFX_Minigame--countdown");
        }
        co_await NextFrame();
    }

    co_await Seconds(BREATH_SECONDS);
    timeOn = true;
    inGame = true;
    // Gives the first dish a full timeToSpawn of waiting.
    timer = 0;
}

void TileDishes_Spawner::RunGameTimer() {
    // A timer that crosses 0 is reported one frame later, so an AddTime in between still keeps the
    // round going. Clearing timeOn keeps the report from repeating.
    if (gameCurrentTimer <= 0) {
        timeOn = false;
        levelController->ExpiredTime();
        return;
    }
    const int secondsBefore = CeilToInt(gameCurrentTimer);
    gameCurrentTimer -= Time::Delta();
    // Ticks when a whole second is crossed: 4.01 to 3.99 takes the ceiling from 5 to 4 and ticks,
    // 3.99 to 3.97 stays at 4 and is silent.
    if (gameCurrentTimer < warningTime && CeilToInt(gameCurrentTimer) < secondsBefore) {
        SignalsAudio::OnPlay("SFX_UI--tick-end");
    }
}

void TileDishes_Spawner::SpawnRandomObjectAtRandomPoint() {
    const Vec3 place(Random::Range(-xRange, xRange), node->Position().y, 0);
    Instantiate(GetRandomTramp(), place, node)->Get<Rigidbody>()->AddImpulse({0, -fallSpeed});
}

Ref<Node> TileDishes_Spawner::GetRandomTramp() const {
    // The weights must stand in the order of items: normal dish first, extra time second.
    return items.at(WeightedChoice::Draw(std::array{normalObjectSpawn, extraTimeObjectSpawn}));
}

void TileDishes_Spawner::LevelUp() {
    // With three rows the level goes 0, 1, 2 and stays at 2, where reloading the row undoes any
    // raised pace.
    if (level + 1 < std::ssize(tileDishes_DifficultyArray->tileDishes_Difficulties)) {
        ++level;
    }
    LoadRow();
}

void TileDishes_Spawner::LoadRow() {
    const TileDishes_Difficulty& row = tileDishes_DifficultyArray->tileDishes_Difficulties.at(level);
    timeToSpawn = row.timeToSpawn;
    fallSpeed = row.speedMultiply;
    normalObjectSpawn = row.normalObjectSpawn;
    extraTimeObjectSpawn = row.extraTimeObjectSpawn;
    neededPointsToLevelUp = row.neededPointsToLevelUp;
    timer = 0;
}

}  // namespace zibbo
