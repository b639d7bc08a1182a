#pragma once

#include "core/Game.h"

namespace zibbo {

/// Ends the run when its node is `range` below the highest point that it has reached.
class YChecker : public Component {
    void OnFrame() override;

    /// When off, each further fall of `range` ends the run again, which a second chance needs.
    bool onDetectEndUseEnableMode = true;
    float range = 0;
    float yValue = 0;
    FIELDS(onDetectEndUseEnableMode, range, yValue)
};

}  // namespace zibbo
