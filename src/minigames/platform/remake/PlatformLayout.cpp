/*
 * Instantiates a random layout from the last listed stage that starts at or before the node's x,
 * or else from the first stage, so stages belong in rising order of `from`.
 */
#include "minigames/platform/remake/PlatformLayout.h"

namespace zibbo {

COMPONENT(PlatformLayout)

void PlatformLayout::OnCreate() {
    const Stage* reached = &stages.at(0);
    for (const Stage& stage : stages) {
        if (stage.from <= node->Position().x) {
            reached = &stage;
        }
    }
    Instantiate(Random::Pick(reached->layouts), node);
}

}  // namespace zibbo
