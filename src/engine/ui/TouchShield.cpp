/*
 * Holds presses for a moment when disabled in a later frame than it was enabled.
 */
#include "engine/ui/TouchShield.h"

#include "engine/ui/EventSystem.h"

namespace engine {

COMPONENT(TouchShield)

void TouchShield::OnDisable() {
    if (Time::Frame() > shownIn) {
        EventSystem::HoldPresses(HOLD_SECONDS);
    }
}

}  // namespace engine
