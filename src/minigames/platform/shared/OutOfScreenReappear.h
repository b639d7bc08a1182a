#pragma once

#include "core/Game.h"

namespace zibbo {

/// Brings its node back at the other side when it leaves the screen, whose middle is at x = 0.
class OutOfScreenReappear : public Component {
    void OnStart() override;
    void OnFrame() override;

    float screenRightValue = 0;
};

}  // namespace zibbo
