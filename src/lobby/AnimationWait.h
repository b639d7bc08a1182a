#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace zibbo {

/// Waits until the animation is current, and then until whatever is current has reached the normalised time.
Routine CheckAnimationCompleted(Ref<Animator> anim, std::string animation, float time,
                                std::function<void()> onEnd = {});

}  // namespace zibbo
