#pragma once

#include "core/Game.h"

namespace zibbo::playtest {

/// Taps each control once, following what a tap opens before going on, and comes back when one leaves the scene.
/// Answers with the controls that were there at first and that it could never tap.
std::vector<std::string> Sweep();

}  // namespace zibbo::playtest
