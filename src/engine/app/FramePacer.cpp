#include "engine/app/FramePacer.h"

#include <algorithm>

namespace engine {

ASSET(FramePacing)

void FramePacer::NoteFrame(double seconds, float furthestMove, bool held) {
    awakeFor -= seconds;
    // A shape that seems to leap for one frame is most often a particle that took the place of another.
    const float speed = seconds > 0 ? furthestMove / static_cast<float>(seconds) : 0;
    const float steadySpeed = std::min(speed, lastSpeed);
    lastSpeed = speed;
    if (held) NoteInput();
    if (steadySpeed > rules.fastSpeed) awakeFor = std::max(awakeFor, rules.fastSeconds);
    const double fading = std::max(0.0, 1 - seconds / rules.wakeSeconds);
    neededRate = std::max(static_cast<double>(steadySpeed / rules.smoothStep), neededRate * fading);
}

double FramePacer::Interval() const {
    if (IsAwake()) return 1 / displayRate;
    const double slowest = std::min(rules.restingRate, displayRate);
    return 1 / std::clamp(neededRate, slowest, std::clamp(rules.movingRate, slowest, displayRate));
}

}  // namespace engine
