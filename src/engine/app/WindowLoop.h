#pragma once

#include "engine/render/Window.h"

namespace engine {

/// Plays the game in a window, on the machine's clock, with its mouse, fingers and keyboard. Returns when the window is
/// closed or the game quits.
void RunWindowLoop(Window& window);

}  // namespace engine
