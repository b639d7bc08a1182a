/*
 * Copies the theme into the static `levelCharged`, after the base class's OnCreate has run.
 */
#include "minigames/arcade/flappy/ObstaclesGenerator.h"

namespace zibbo {

ASSET(ObstaclesStatusSO)
COMPONENT(ObstaclesGenerator)

void ObstaclesGenerator::OnCreate() {
    PipeCourse::OnCreate();
    levelCharged = theme;
}

}  // namespace zibbo
