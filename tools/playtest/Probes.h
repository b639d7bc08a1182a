#pragma once

#include "Command.h"
#include "core/Game.h"
#include "engine/render/Window.h"

/// Instruments for the endurance tests and the benchmarks.
namespace zibbo::playtest::Probes {

enum class Mishap { Death, FullDisk };

/// Lets that many more changes to files and databases through. The next kills the process, or it and all later ones
/// fail.
void CutAfter(int writes, Mishap mishap);
/// The same, from the words of `cut N die|fail`.
void Cut(const Command& command);
/// Mends the disk, and says whether the cut was reached.
bool EndCut();

/// Times every frame from now on; with a window, also its drawing.
void StartStopwatch(Window* window);
/// Milliseconds for each frame: "logic", and where it was drawn "listing" (the draw list) and "drawing" (to the
/// pixels).
Value StopStopwatch();

/// Bytes: "heap" in use now, and the process's "peak".
Value Memory();

}  // namespace zibbo::playtest::Probes
