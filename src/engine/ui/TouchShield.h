#pragma once

#include "engine/Engine.h"

namespace engine {

/// Stands over what lies under it, as a popup's dimmer does. For a short moment after it goes, hidden or destroyed, a
/// finger that lands on a control that was there is heard by nothing, so that a tap that was aimed at it does not reach
/// what it covered.
class TouchShield : public Component {
public:
    static constexpr double HOLD_SECONDS = 0.5;

protected:
    void OnEnable() override { shownIn = Time::Frame(); }
    /// One that goes in the frame it came was never seen.
    void OnDisable() override;

private:
    std::int64_t shownIn = 0;
};

}  // namespace engine
