#pragma once

#include "minigames/arcade/daduze/FlappyMonsterDifficulty.h"
#include "minigames/arcade/daduze/PipeCourse.h"

namespace zibbo {

/// Sends pipes at heights that spread as the score grows. Their interval is chosen each time play begins or resumes.
class FlappyMonsterObstaclesGenerator : public PipeCourse {
protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnChangeState(MinigameFlowState state) override;
    void OnBackgroundLoaded() override;
    void OnPipesLoaded() override;

private:
    void StopSpawning() { CancelCall(&FlappyMonsterObstaclesGenerator::Spawn); }
    void Spawn();
    void UpdateDifficulty();
    void EndLoadingStep(const std::string& step);

    Shared<FlappyMonsterDifficulty> difficulty;
    FIELDS_WITH(PipeCourse, difficulty)

    const FlappyMonsterDifficultyLevel* currentDifficultyLevel = nullptr;
    float minY = 0;
    float maxY = 0;
    std::vector<std::string> openSteps;
};

}  // namespace zibbo
