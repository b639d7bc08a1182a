/*
 * Turns a share of time into a share of the way with one formula for each ease; all of them start
 * at 0 and end at 1.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

namespace engine {

float Eased(Ease ease, float time) {
    constexpr float OVERSHOOT = 1.7F;
    constexpr float BOUNCE_HALF_TURNS = 2.5F;
    const float t = Clamp01(time);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        // Halfway, left is 0.5 and the result 1 + 0.25 * (1.7 - 1.35) = 1.0875, past the goal.
        case Ease::Back: return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
        // The cosine reaches 0 three times, the last at t = 1, and each time the value touches its
        // goal.
        case Ease::Bounce: return 1 - left * std::abs(std::cos(t * t * BOUNCE_HALF_TURNS * PI));
        case Ease::Step: return std::floor(t);
    }
    return t;
}

}  // namespace engine
