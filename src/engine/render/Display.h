#pragma once

#include <functional>

/// The display that the environment names, which the game's window and its boxes go to.
namespace engine::Display {

/// Whether the environment names a display, X11's or Wayland's.
bool Named();

/// Calls `reach`, which connects to the display, until it holds, for some seconds while a display is named, and says
/// whether it held. An X server that has just lost its last client starts afresh, and hangs up on whoever connects in
/// the meantime: a window or a box would not come, and the game would be ended by the broken pipe. So while it tries,
/// a broken pipe is an error that `reach` meets, and it tries again. A display that never answered in that time is
/// taken to be gone, and later calls try once.
bool Reach(const std::function<bool()>& reach);

}  // namespace engine::Display
