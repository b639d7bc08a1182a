#include "engine/async/Waits.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

/// Sixty frames of 1/60 s must count as a second.
constexpr double SLACK = 1e-6;
/// A task that pauses for no longer than this is still at its work; a longer wait is for time to pass.
constexpr double SHORT_PAUSE = 0.25;

struct Timer {
    Waiter waiter;
    bool scaled;
    double due;
    std::int64_t frame;
    std::function<bool()> condition;

    /// Whether it would be over after `seconds` more, in a frame after the one that parked it.
    bool IsDueIn(double seconds) const {
        try {
            return (scaled ? Time::Now() : Time::Real()) + seconds + SLACK >= due && (!condition || condition());
        } catch (...) {
            Log::CurrentException("a wait's condition");
            return true;
        }
    }
    bool IsOver() const { return frame < Time::Frame() && IsDueIn(0); }
    /// Scaled time stands still while the scale is 0.
    bool IsShortPause() const { return (!scaled || Time::Scale() > 0) && IsDueIn(SHORT_PAUSE); }
};

std::vector<Timer> timers;
std::vector<Waiter> physicsStep;
std::vector<Waiter> endOfFrame;

bool IsTask(const Waiter& waiter) {
    return dynamic_cast<const TaskState*>(waiter.lock().get()) != nullptr;
}

void WakeAll(std::vector<Waiter>& waiters) {
    for (const Waiter& waiter : std::exchange(waiters, {})) {
        Wake(waiter);
    }
}

}  // namespace

void Wait::Park(Waiter waiter) const {
    if (kind == Kind::PhysicsStep) {
        physicsStep.push_back(std::move(waiter));
    } else if (kind == Kind::EndOfFrame) {
        endOfFrame.push_back(std::move(waiter));
    } else {
        const bool scaled = kind == Kind::ScaledTime;
        timers.push_back(
            {std::move(waiter), scaled, (scaled ? Time::Now() : Time::Real()) + seconds, Time::Frame(), condition});
    }
}

Wait Delay(std::chrono::duration<double> time) {
    return {Wait::Kind::RealTime, time.count(), {}};
}
Wait Seconds(float seconds) {
    return {Wait::Kind::ScaledTime, seconds, {}};
}
Wait NextFrame() {
    return {Wait::Kind::RealTime, 0, {}};
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, {}};
}
Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep, 0, {}};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::RealTime, 0, std::move(condition)};
}

void Waits::ResumeTimed() {
    for (Timer& timer : std::exchange(timers, {})) {
        if (timer.waiter.expired()) {
            continue;
        }
        if (timer.IsOver()) {
            Wake(timer.waiter);
        } else {
            timers.push_back(std::move(timer));
        }
    }
}

void Waits::ResumePhysicsStep() {
    WakeAll(physicsStep);
}
void Waits::ResumeEndOfFrame() {
    WakeAll(endOfFrame);
}

bool Waits::IsAnyTaskAtWork() {
    const auto atWork = [](const Timer& timer) { return IsTask(timer.waiter) && timer.IsShortPause(); };
    return std::ranges::any_of(timers, atWork) || std::ranges::any_of(endOfFrame, IsTask) ||
           (Time::Scale() > 0 && std::ranges::any_of(physicsStep, IsTask));
}

void Waits::Clear() {
    timers.clear();
    physicsStep.clear();
    endOfFrame.clear();
}

}  // namespace engine
