/*
 * Registers the mirror ball component and two of its methods as actions.
 */
#include "minigames/arcade/dance/MirrorBallContoller.h"

namespace zibbo {

COMPONENT(MirrorBallContoller)
ACTION(MirrorBallContoller, StickDown)
ACTION(MirrorBallContoller, MirrorColorsTurn)

}  // namespace zibbo
