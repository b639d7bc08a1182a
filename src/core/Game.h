#pragma once

#include "engine/Engine.h"

/// All game code. A game class named like one of the engine's (`Slider`, say) hides it here; write `engine::Slider`
/// for the engine's.
namespace zibbo {
using namespace engine;
}
