/*
 * Plays the end of a run as one routine. StartEndFlow stores the run's values, resets the sections
 * and starts EndSequence, which awaits the iris, the score count and the level climb in turn. The
 * counts report back through ShowPoints, ShowLevel, OnRecord and OnLevelUp, which read the stored
 * run, so it has to stay unchanged while the routine goes on.
 */
#include "minigames/frame/older/EndGamePanel.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/UiSignalsCurrencyBar.h"
#include "engine/ui/Button.h"
#include "minigames/frame/ProgressCalculator.h"

namespace zibbo {

COMPONENT(EndGamePanel)

namespace {

constexpr float SET_UP_DELAY = 0.001F;
constexpr float BREATH = 0.2F;
constexpr float SPAWN_INTERVAL = 0.5F;
constexpr float EFFECT_LIFETIME = 2;
constexpr float JUST_BELOW_THE_SCREEN = -2;

// Needs two sounds for each name: "SFX_Minigame_End" plays either itself or "SFX_Minigame_End_01".
void PlayEither(const std::string& sound) {
    SignalsAudio::OnPlay(Random::Chance(0.5F) ? sound : sound + "_01");
}

}  // namespace

void EndGamePanel::Init() {
    CallAfter(SET_UP_DELAY, &EndGamePanel::Start);
}

void EndGamePanel::Start() {
    // OnStart, Init's delayed call and StartEndFlow all lead here. Only the first does the work; a
    // later one would hide effects in mid-sequence and add the click handler twice.
    if (std::exchange(isSetUp, true)) {
        return;
    }
    for (const Ref<Node>& hidden :
         {particleSliderLevelUp, particlePlayerLevelUp, particleLevelCelebration, newRecord, newLevel}) {
        hidden->SetActive(false);
    }
    // The text asks for its value through these callbacks, so ShowPoints and ShowLevel store the
    // number before they refresh.
    pointsLocalizeString->SetArgument("points", [this] { return points(); });
    levelLocalizeString->SetArgument("level", [this] { return level(); });
    // A tap on the panel brings the buttons early, while the sequence plays on.
    node->Get<Button>()->onClick.Add(this, [this] { butonsPanel->SetActive(true); });
}

void EndGamePanel::StartEndFlow(const Ref<Node>& headPosition, const std::string& nameMonster, int prevLevel, int level,
                                float prevProgres, float progres, int maxPoints, int points,
                                std::function<void()> repossicionCallback,
                                std::function<void(const std::string&)> playAnimationCallback) {
    Start();
    PlayEither("SFX_Minigame_End");
    // The old sequence reads `run` as it goes, so it is stopped before `run` is replaced.
    StopAllRoutines();
    run = {headPosition,
           prevLevel,
           level,
           prevProgres,
           progres,
           maxPoints,
           points,
           std::move(repossicionCallback),
           std::move(playAnimationCallback)};
    for (const Ref<Node>& section : {titelPanel, pointsPanel, statsPanel, butonsPanel}) {
        section->SetActive(false);
    }
    node->SetActive(true);
    nameText->SetText(nameMonster);
    levelSlider->SetValue(prevProgres);
    ShowLevel(prevLevel);
    ShowPoints(points);
    StartRoutine(EndSequence());
}

void EndGamePanel::ShowCoins(const CurrencyBarInput& gain) {
    textCoins->SetText(fmt::format("+{}", gain.Increment));
    // A gain of 0 still prints "+0" but is not kept, so nothing flies.
    if (gain.Increment > 0) {
        coins = gain;
    }
}

Routine EndGamePanel::EndSequence() {
    // Judged by the level before the run: a player who reaches the top in this run still sees the
    // climb.
    const bool isAtTop = run.prevLevel >= ProgressCalculator::MAX_LEVEL;
    if (isAtTop) {
        ShowMaxLevel();
    }
    // Cleared for each run, so that a record and a level-up in the same run share one celebration.
    hasCelebrated = false;
    co_await endGameCutout->CloseToPoint(HeadPosition());
    co_await Seconds(BREATH);
    titelPanel->SetActive(true);
    co_await endGameCutout->Close(HeadPosition());

    run.repossicion();
    pointsPanel->SetActive(true);
    SignalsAudio::OnPlay("SFX_Minigame_End_Points-Appear");
    co_await EndCounts::Score(run.points, run.maxPoints, std::bind_front(&EndGamePanel::ShowPoints, this),
                              std::bind_front(&EndGamePanel::OnRecord, this));

    statsPanel->SetActive(true);
    // The position is asked for again, as the callback above may have moved the monster.
    co_await endGameCutout->Open(HeadPosition());
    // Taken out as it is used, so a later run does not throw the same coins again.
    if (const std::optional<CurrencyBarInput> gain = std::exchange(coins, std::nullopt)) {
        UiSignalsCurrencyBar::OnThrowParticles(*gain);
    }
    if (!isAtTop) {
        const EndCounts::Climb climb{run.prevLevel, run.level, run.prevProgres, run.progres};
        co_await EndCounts::Level(levelSlider, speedIncreaceProgres, climb,
                                  std::bind_front(&EndGamePanel::OnLevelUp, this));
    }
    co_await Seconds(BREATH);
    butonsPanel->SetActive(true);
}

Vec3 EndGamePanel::HeadPosition() const {
    // Without a head the iris centres on the main camera's own position.
    return (run.head ? run.head : Camera::Main()->node)->Position();
}

void EndGamePanel::ShowPoints(int value) {
    currentPoints = value;
    pointsLocalizeString->Refresh();
}

void EndGamePanel::ShowLevel(int value) {
    currentLevel = value;
    levelLocalizeString->Refresh();
}

void EndGamePanel::OnRecord() {
    SignalsAudio::OnPlay("SFX_Minigame_End_New-Record");
    Celebrate();
    PlayCelebrationEffect();
    newRecord->SetActive(true);
}

void EndGamePanel::OnLevelUp(int reached, EndCounts::LevelUp kind) {
    newLevel->SetActive(true);
    ShowLevel(reached);
    // The top level also changes the slider through ShowMaxLevel; the other two cases differ only
    // in their sound.
    if (kind == EndCounts::LevelUp::Top) {
        ShowMaxLevel();
        SignalsAudio::OnPlay("SFX_Minigame_End_Level-Up_100");
    } else if (kind == EndCounts::LevelUp::LastButOne) {
        SignalsAudio::OnPlay("SFX_Minigame_End_Level-Up_Last-Level-Up-Game");
    } else {
        PlayEither("SFX_Minigame_End_Level-Up");
    }
    PlayCelebrationEffect();
    StartRoutine(Spawn(particleSliderLevelUp, sliderPositionLevelUp->Position(), 1));
    StartRoutine(Spawn(particlePlayerLevelUp, particlePlayerLevelUp->Position(), 1));
    Celebrate();
}

void EndGamePanel::ShowMaxLevel() {
    ShowLevel(ProgressCalculator::MAX_LEVEL);
    EndCounts::ShowTopLevel(*levelSlider, maxLevelColor);
}

void EndGamePanel::Celebrate() {
    if (!std::exchange(hasCelebrated, true)) {
        run.playAnimation("Celebration");
    }
}

void EndGamePanel::PlayCelebrationEffect() {
    // Switched off and on again so that the effect starts over when a level-up follows a record,
    // and moved in between so that it starts from the bottom centre.
    particleLevelCelebration->SetActive(false);
    particleLevelCelebration->SetPosition(Vec2(Screen::Width() / 2, JUST_BELOW_THE_SCREEN));
    particleLevelCelebration->SetActive(true);
}

// Copies a hidden template, hence the activation. With 3 times, copies come at 0, 0.5 and 1
// second, and each is destroyed 2 seconds after it came.
Routine EndGamePanel::Spawn(Ref<Node> effect, Vec3 position, int times) {
    for (; times > 0; --times) {
        const Ref<Node> copy = Instantiate(effect, position, effect->Parent());
        copy->SetActive(true);
        Destroy(copy, EFFECT_LIFETIME);
        co_await Seconds(SPAWN_INTERVAL);
    }
}

}  // namespace zibbo
