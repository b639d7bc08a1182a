#include "minigames/arcade/dance/ColorPattern_PlayerController.h"

namespace zibbo {

COMPONENT(ColorPattern_PlayerController)

void ColorPattern_PlayerController::SetPlayAndThenOtherAnim(const std::string& state) {
    SetStop();
    SetPlay(state);
}

}  // namespace zibbo
