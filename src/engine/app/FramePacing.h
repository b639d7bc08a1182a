#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"

namespace engine {

/// How often the window draws. Software OpenGL spends most of a core on filling pixels at the display's pace, while a
/// scene at rest only breathes, bobs and flickers, which looks as smooth at a lower pace.
class FramePacing : public Asset {
public:
    /// Frames a second for a scene at rest.
    double restingRate = 15;
    /// Screen units that a shape may move from one frame to the next and still look smooth: a scene whose shapes move
    /// further draws more often, up to `movingRate`.
    float smoothStep = 20;
    /// Frames a second at most for a scene that only idles, however much it dances.
    double movingRate = 30;
    /// Screen units a second: anything faster brings back the display's pace.
    float fastSpeed = 1500;
    /// How long the display's pace lasts after the last input, and a quicker pace after a move.
    double wakeSeconds = 1;
    /// How long the display's pace lasts after the last fast move: once a leap has landed, the quicker pace that
    /// follows any move is smooth enough.
    double fastSeconds = 0.25;

    FIELDS(restingRate, smoothStep, movingRate, fastSpeed, wakeSeconds, fastSeconds)
};

}  // namespace engine
