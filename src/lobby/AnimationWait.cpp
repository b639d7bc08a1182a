/*
 * Routines that wait for another routine or for an animation, and then make an optional callback.
 */
#include "lobby/AnimationWait.h"

namespace zibbo {

Routine Then(Routine first, std::function<void()> onEnd) {
    co_await first;
    if (onEnd) {
        onEnd();
    }
}

Routine CheckAnimationCompleted(Ref<Animator> anim, std::string animation, float time, std::function<void()> onEnd) {
    // Capturing by reference works here because the parameters live in the coroutine's frame while
    // it waits.
    co_await Until([&] { return anim->IsPlaying(animation); });
    co_await Until([&] { return anim->NormalizedTime() >= time; });
    if (onEnd) {
        onEnd();
    }
}

}  // namespace zibbo
