/*
 * Tracks the highest point reached and signals the end after a deep enough fall.
 */
#include "minigames/platform/shared/YChecker.h"

#include "minigames/frame/EndingSignals.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(YChecker)

void YChecker::OnFrame() {
    const float height = node->Position().y;
    yValue = std::max(yValue, height);
    if (height >= yValue - range) {
        return;
    }
    EndingSignals::onGameOver();
    SignalsMinigame::OnEndGame();
    if (onDetectEndUseEnableMode) {
        SetEnabled(false);
    } else {
        // From a peak of 10 with range 4, the next end comes below 2 instead of 6.
        yValue -= range;
    }
}

}  // namespace zibbo
