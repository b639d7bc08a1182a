#pragma once

#include "core/Game.h"
#include "engine/animation/Wiggle.h"

namespace zibbo {

/// A platform that trembles a while after the player has touched it, and then drops. Its body starts without gravity.
class RockFalling : public Component {
public:
    void RockFall();
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Crumble();

    float fallSpeed = 0;  ///< Added to the body's gravity scale.
    float timeBeforeVibration = 0;
    float timeBeforeFall = 0;  ///< From when it starts to tremble.
    Ref<Wiggle> vibration;     ///< Optional; enabled as the warning.
    FIELDS(fallSpeed, timeBeforeVibration, timeBeforeFall, vibration)
};

}  // namespace zibbo
