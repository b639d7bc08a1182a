/*
 * Adds timing, heights and loading steps to PipeCourse, which owns the pool and places the pipes.
 * Entering PLAING starts a repeating Spawn, and a crash or any change of state cancels it. Each
 * Spawn looks up the difficulty by score and picks a height within the view measured in OnCreate.
 */
#include "minigames/arcade/daduze/FlappyMonsterObstaclesGenerator.h"

#include "core/signals/UiSignalsLoadingScreen.h"
#include "engine/render/Camera.h"
#include "minigames/arcade/daduze/SignalsFlappyMonster.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(FlappyMonsterObstaclesGenerator)

namespace {
constexpr const char* BACKGROUND_STEP = "FlappyMonsterObstaclesGenerator - BG";
constexpr const char* PIPES_STEP = "FlappyMonsterObstaclesGenerator - Platfotm";
}  // namespace

void FlappyMonsterObstaclesGenerator::OnCreate() {
    // The steps are opened before PipeCourse::OnCreate starts the loads. A load that ended first
    // would find no step to close, and the step opened afterwards would stay open.
    openSteps = {BACKGROUND_STEP, PIPES_STEP};
    for (const std::string& step : openSteps) {
        UiSignalsLoadingScreen::OnStarLoad(step);
    }
    const Rect view = Camera::Main()->VisibleArea();
    minY = view.Min().y;
    maxY = view.Max().y;
    SignalsFlappyMonster::_OnCollisionObstacle.Add(this, &FlappyMonsterObstaclesGenerator::StopSpawning);
    PipeCourse::OnCreate();

    const auto layGround = [](const Shared<NodePool>& pool) {
        if (pool) {
            pool->Get();
        }
    };
    // This has to follow PipeCourse::OnCreate, which picks the theme on the same loader. One
    // ground is pooled and taken out at once, and it has no loading step of its own.
    assetLoaderPipes->LoadPoolTilePlatforms(
        {.OnEnd = layGround,
         .OnGetFromPool = [](const Ref<Node>& ground) { ground->SetActive(true); },
         .OnRetunToPool = [](const Ref<Node>& ground) { ground->SetActive(false); }},
        1);
}

void FlappyMonsterObstaclesGenerator::OnDestroy() {
    PipeCourse::OnDestroy();
    // Closes whatever is still open, so that leaving in the middle of a load does not keep the
    // overlay waiting.
    EndLoadingStep(BACKGROUND_STEP);
    EndLoadingStep(PIPES_STEP);
}

void FlappyMonsterObstaclesGenerator::OnChangeState(MinigameFlowState state) {
    PipeCourse::OnChangeState(state);
    StopSpawning();
    if (state == MinigameFlowState::PLAING) {
        UpdateDifficulty();
        const float interval = currentDifficultyLevel->SpawnRate;
        // The first pipe comes a full interval after play starts: at a SpawnRate of 2, after 2
        // seconds, then 4. A change of state in between restarts the count.
        CallRepeating(interval, interval, &FlappyMonsterObstaclesGenerator::Spawn);
    }
}

void FlappyMonsterObstaclesGenerator::OnBackgroundLoaded() {
    EndLoadingStep(BACKGROUND_STEP);
}

void FlappyMonsterObstaclesGenerator::OnPipesLoaded() {
    EndLoadingStep(PIPES_STEP);
}

void FlappyMonsterObstaclesGenerator::Spawn() {
    UpdateDifficulty();
    // With a view from -5 to 5 and a screenYRange of 0.25 to 0.75, heights fall between -2.5 and
    // 2.5.
    PlacePipe(currentDifficultyLevel->GetPositionY(minY, maxY));
}

void FlappyMonsterObstaclesGenerator::UpdateDifficulty() {
    int score = 0;
    SignalsMinigame::QueryPoins([&](int points) { score = points; });
    // The score stays 0 if nobody answers the query. The pointer refers into the asset, so its
    // rows must not be moved or removed while the generator lives.
    if (currentDifficultyLevel == nullptr || currentDifficultyLevel->ActivateScore < score) {
        currentDifficultyLevel = &difficulty->GetDifficulty(score);
    }
}

void FlappyMonsterObstaclesGenerator::EndLoadingStep(const std::string& step) {
    // The erase count lets each step end once, though both a finished load and OnDestroy ask for
    // it.
    if (std::erase(openSteps, step) > 0) {
        UiSignalsLoadingScreen::OnOnEndLoad(step);
    }
}

}  // namespace zibbo
