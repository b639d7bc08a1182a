#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class Orientation { Portrait, Landscape };

/// The screen as the game sees it: 540 x 960 units or 960 x 540, y up, whatever the window's size.
class Screen {
public:
    static constexpr float SHORT_SIDE = 540;
    static constexpr float LONG_SIDE = 960;

    static Orientation GetOrientation() { return orientation; }
    /// The size changes at once; the window follows when it next draws.
    static void SetOrientation(Orientation value) { orientation = value; }
    static bool IsPortrait() { return orientation == Orientation::Portrait; }

    static float Width() { return IsPortrait() ? SHORT_SIDE : LONG_SIDE; }
    static float Height() { return IsPortrait() ? LONG_SIDE : SHORT_SIDE; }
    static Vec2 Size() { return {Width(), Height()}; }

    /// Whether the display is kept from going to sleep.
    static inline bool keepAwake = false;

private:
    static inline Orientation orientation = Orientation::Portrait;
};

}  // namespace engine
