/*
 * Raises EndingSignals::resetGame on a click, and needs a Button on the same node.
 */
#include "minigames/frame/older/ResetSender.h"

#include "minigames/frame/EndingSignals.h"

namespace zibbo {

COMPONENT(ResetSender)

void ResetSender::OnStart() {
    b = node->Get<Button>();
    b->onClick.Add(this, [] { EndingSignals::resetGame(); });
}

}  // namespace zibbo
