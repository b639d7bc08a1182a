#pragma once

#include "engine/app/FramePacing.h"

namespace engine {

/// Chooses the time between frames: the display's while a finger is down or a game is on, after input and while
/// something moves fast, and a slower one once the scene only idles, quick enough for its moves to look smooth.
class FramePacer {
public:
    FramePacer(const FramePacing& rules, double displayRate) : rules(rules), displayRate(displayRate) {}

    /// Any press, key or wheel.
    void NoteInput() { awakeFor = rules.wakeSeconds; }
    /// After a frame of `seconds` in which the furthest shape moved `furthestMove` screen units. It takes two fast
    /// frames running to count as fast. `held` keeps the display's pace, as while a finger is down or a game is on.
    void NoteFrame(double seconds, float furthestMove, bool held);

    bool IsAwake() const { return awakeFor > 0; }
    /// Seconds from the start of one frame to the start of the next.
    double Interval() const;

private:
    FramePacing rules;
    double displayRate;
    double awakeFor = 0;
    float lastSpeed = 0;
    /// Frames a second that the moves of late need, fading as they end.
    double neededRate = 0;
};

}  // namespace engine
