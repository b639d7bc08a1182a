#pragma once

#include <chrono>
#include <functional>

#include "engine/async/Task.h"

namespace engine {

/// Something that a task or a routine can `co_await`. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { ScaledTime, RealTime, PhysicsStep, EndOfFrame };

    Kind kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        Park(waiting.promise().AsWaiter());
    }
    void await_resume() const {}

    void Park(Waiter waiter) const;
};

/// Real time, whatever the time scale. Like `Seconds`, it ends on a later frame at the earliest.
Wait Delay(std::chrono::duration<double> time);
/// Scaled time.
Wait Seconds(float seconds);
/// After the next frame's `OnFrame` calls.
Wait NextFrame();
/// After this frame's late frames and layout.
Wait EndOfFrame();
Wait NextPhysicsStep();
/// Asks now, and then once a frame.
Wait Until(std::function<bool()> condition);

/// Resumes the waits that are over. For the frame loop.
namespace Waits {
void ResumeTimed();
void ResumePhysicsStep();
void ResumeEndOfFrame();
void Clear();
/// Whether a task is still at its work: it waits for a frame, a physics step or a frame's end, or pauses for a quarter
/// of a second at most, or waits for a condition that holds already. A task that waits for longer, or for what has not
/// come about yet (what the player does, say), is not, and nor is any routine, which may run as long as its component.
bool IsAnyTaskAtWork();
}  // namespace Waits

}  // namespace engine
