#pragma once

#include "core/Game.h"

namespace zibbo {

/// The players who may use the developer mode.
class Developers : public Asset {
public:
    /// The stored setting whose presence switches the mode on.
    static constexpr const char* DEBUG_APPLE = "DEBUG_APPLE";

    static bool IsSignedIn();

    std::vector<std::string> playerIds;
    FIELDS(playerIds)
};

}  // namespace zibbo
