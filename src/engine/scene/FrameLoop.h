#pragma once

#include <chrono>
#include <functional>

#include "engine/scene/Scenes.h"

namespace engine {

/// Moves the game forward. Whoever owns the clock calls it: the window's loop, the playtest tool or a test.
class FrameLoop {
public:
    /// Runs the start-up hooks, and loads the first scene.
    static void Boot(const std::string& scene);
    /// One frame of `seconds` of real time.
    static void Step(double seconds = 1.0 / 60);
    /// Frames at 60 a second.
    static void Run(double seconds);

    /// Frames of 1/60 s until the work in flight has ended, for `seconds` at most: work set aside, until a frame has
    /// looked at its result, and each task that is still at its work (`Waits::IsAnyTaskAtWork`), such as a request to
    /// the back end or a save that waits for a piece. False when it had not ended by then. For a run that ends, so
    /// that what it started is done.
    static bool Settle(double seconds);

    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);

    /// Destroys every node, task and asset, and puts the clock back.
    static void Shutdown();
    static void RunHooks(FramePhase phase);

    /// Whether frames take no time, as those of a test or of the playtest tool do, where a run must come out the same
    /// on any machine and however busy it is. Such a frame first waits for the work set aside on other threads
    /// (`Aside`), which then takes none of the game's time, and sees none that was set aside during it; a gradual
    /// scene load counts its steps, not the clock. The wait is not counted in a frame's time. The window's loop
    /// clears it, as its frames follow the clock while such work goes on beside them.
    static inline bool takesNoTime = true;

    /// For a profiler: called after each frame, with the time that it took.
    static inline std::function<void(std::chrono::nanoseconds)> afterStep;

private:
    static void Advance(double seconds);
    static void StartNewcomers();
    static void RunPhase(void (Component::*callback)());
    static void Notify(void (Component::*callback)(bool), bool value);
};

/// Boots the game, and shuts it down when it goes, or when the boot fails.
class RunningGame {
public:
    explicit RunningGame(const std::string& scene);
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() { FrameLoop::Shutdown(); }
};

}  // namespace engine
