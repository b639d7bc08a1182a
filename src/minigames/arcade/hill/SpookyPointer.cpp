/*
 * Before the base class's frame, adds the distance score less the current one, a negative amount
 * after going back.
 */
#include "minigames/arcade/hill/SpookyPointer.h"

namespace zibbo {

COMPONENT(SpookyPointer)

void SpookyPointer::OnFrame() {
    if (usePosition && additionalScore != 0) {
        AddPoints(DistanceScore() - currentScore);
    }
    Pointer::OnFrame();
}

}  // namespace zibbo
