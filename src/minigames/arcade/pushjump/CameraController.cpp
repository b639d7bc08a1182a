/*
 * Sets x in the late frame from the player's x plus `offset`, which is measured at start but can
 * be overwritten from outside.
 */
#include "minigames/arcade/pushjump/CameraController.h"

namespace zibbo {

COMPONENT(CameraController)

}  // namespace zibbo
