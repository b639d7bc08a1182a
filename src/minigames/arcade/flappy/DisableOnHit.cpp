/*
 * Registers the marker, whose signal and start are in its header.
 */
#include "minigames/arcade/flappy/DisableOnHit.h"

namespace zibbo {

COMPONENT(DisableOnHit)

}  // namespace zibbo
