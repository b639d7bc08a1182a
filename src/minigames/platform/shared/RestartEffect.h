#pragma once

#include "core/Game.h"

namespace zibbo {

/// Plays an effect that starts when it is shown, from its beginning and at a new place. An empty one is ignored.
inline void RestartEffect(const Ref<Node>& effect, Vec3 position) {
    if (effect) {
        effect->SetActive(false);
        effect->SetPosition(position);
        effect->SetActive(true);
    }
}

}  // namespace zibbo
