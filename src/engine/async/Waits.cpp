#include "engine/async/Waits.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

/// Sixty frames of 1/60 s must count as a second.
constexpr double SLACK = 1e-6;

struct Timer {
    Waiter waiter;
    bool scaled;
    double due;
    std::int64_t frame;
    std::function<bool()> condition;

    bool IsOver() const {
        try {
            return frame < Time::Frame() && (scaled ? Time::Now() : Time::Real()) + SLACK >= due &&
                   (!condition || condition());
        } catch (...) {
            Log::CurrentException("a wait's condition");
            return true;
        }
    }
};

std::vector<Timer> timers;
std::vector<Waiter> physicsStep;
std::vector<Waiter> endOfFrame;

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

void Waits::Clear() {
    timers.clear();
    physicsStep.clear();
    endOfFrame.clear();
}

}  // namespace engine
