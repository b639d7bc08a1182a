#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace zibbo {

/// Runs the routine and then calls back, if there is anything to call.
Routine Then(Routine first, std::function<void()> onEnd);

/// Waits until the animation is current, and then until whatever is current has reached the normalised time.
Routine CheckAnimationCompleted(Ref<Animator> anim, std::string animation, float time,
                                std::function<void()> onEnd = {});

}  // namespace zibbo
