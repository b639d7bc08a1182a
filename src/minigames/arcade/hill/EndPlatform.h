#pragma once

#include "core/Game.h"

namespace zibbo {

/// The stage of the hill climb's ending. Once enabled, it keeps the car parked beside the driver.
class EndPlatform : public Component {
    void OnFrame() override;

    Ref<Node> car;
    int xCarOffset = 4;
    FIELDS(car, xCarOffset)
};

}  // namespace zibbo
