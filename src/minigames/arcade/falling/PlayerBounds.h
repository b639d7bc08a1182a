#pragma once

#include "core/Game.h"

namespace zibbo {

/// Keeps its node inside the screen of a camera at the origin. It measures on START_PLAING; until then its limits are
/// 0.
class PlayerBounds : public Component {
protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool useLimitX = false;
    bool useLimitY = false;
    FIELDS(useLimitX, useLimitY)

    float screenRightValue = 0;
    float screenUpValue = 0;
};

}  // namespace zibbo
