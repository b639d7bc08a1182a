#pragma once

#include "core/Game.h"

namespace zibbo {

/// Raised around a scene change, with the name of the next scene.
struct SignalsSceneManager {
    SIGNAL(OnBeforChangeScene, std::string)
    SIGNAL(OnAfterChangeScene, std::string)
};

}  // namespace zibbo
