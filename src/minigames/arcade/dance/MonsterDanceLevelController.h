#pragma once

#include "minigames/arcade/StageLevelController.h"

namespace zibbo {

/// The dance, whose rules are in `ColorPattern_ButtonController`.
class MonsterDanceLevelController : public StageLevelController {
    std::string LoadingStep() const override { return "MonsterDanceLevelController"; }
};

}  // namespace zibbo
