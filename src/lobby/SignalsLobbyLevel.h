#pragma once

#include "core/Game.h"

namespace zibbo {

/// Connects the lobby's props to whoever directs them.
struct SignalsLobbyLevel {
    /// Moves the door, up to a normalised time.
    using DoorRoutine = std::function<Routine(float)>;
    using DoorAnswer = std::function<void(DoorRoutine)>;

    SIGNAL(QueryDoorOpen, DoorAnswer)
    SIGNAL(QueryDoorClose, DoorAnswer)
    /// A background's name, and whether it is shown.
    SIGNAL(OnEnableBG, std::string, bool)
};

}  // namespace zibbo
