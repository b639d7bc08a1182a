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
    if (held || steadySpeed > rules.fastSpeed) NoteInput();
    const double fading = std::max(0.0, 1 - seconds / rules.wakeSeconds);
    movingRate = std::max(static_cast<double>(steadySpeed / rules.smoothStep), movingRate * fading);
}

double FramePacer::Interval() const {
    return 1 /
           (IsAwake() ? displayRate : std::clamp(movingRate, std::min(rules.restingRate, displayRate), displayRate));
}

}  // namespace engine
