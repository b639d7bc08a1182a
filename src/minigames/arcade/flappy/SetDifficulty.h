#pragma once

#include "minigames/arcade/flappy/ObstaclesGenerator.h"

namespace zibbo {

/// Keeps the pipes' generator active.
class SetDifficulty : public Component {
protected:
    void OnFrame() override { obstaclesGenerator->node->SetActive(true); }

private:
    Ref<ObstaclesGenerator> obstaclesGenerator;
    FIELDS(obstaclesGenerator)
};

}  // namespace zibbo
