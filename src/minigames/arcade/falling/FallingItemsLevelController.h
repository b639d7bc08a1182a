#pragma once

#include "minigames/arcade/StageLevelController.h"

namespace zibbo {

/// The falling items, which the monster dodges until its lives run out.
class FallingItemsLevelController : public StageLevelController {
    std::string LoadingStep() const override { return "FallingItemsLevelController"; }
};

}  // namespace zibbo
