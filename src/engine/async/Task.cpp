/*
 * Carries a task from start to end: Attach registers its coroutine frame, Resume continues it
 * after a wait, and End destroys the frame and wakes the waiters. A failure is kept in the shared
 * state and rethrown to whoever asks for the result. Frames not yet destroyed stay in a map, where
 * AbandonAll finds them.
 */
#include "engine/async/Task.h"

#include <map>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::map<std::uint64_t, TaskState*> running;
std::uint64_t lastSerial = 0;

}  // namespace

void Wake(const Waiter& waiter) {
    if (const std::shared_ptr<Resumable> waiting = waiter.lock()) {
        waiting->Resume();
    }
}

TaskState::~TaskState() {
    // A source that was failed by hand has no origin: its maker knows.
    if (error && !observed && !origin.empty()) {
        try {
            std::rethrow_exception(error);
        } catch (...) {
            Log::CurrentException(origin);
        }
    }
}

void TaskState::SetError(std::exception_ptr thrown, std::string place) {
    error = std::move(thrown);
    origin = std::move(place);
}

void TaskState::Finish() {
    // Set before the waiters run, so that one that awaits this task again goes straight on.
    done = true;
    for (const Waiter& waiter : std::exchange(waiters, {})) {
        Wake(waiter);
    }
}

void TaskState::ThrowIfFailed() {
    if (error) {
        observed = true;
        std::rethrow_exception(error);
    }
}

void TaskState::Attach(std::coroutine_handle<> coroutine) {
    frame = coroutine;
    serial = ++lastSerial;
    running[serial] = this;
}

// By value: the frame may hold the only other owner.
void TaskState::End(std::shared_ptr<TaskState> state) {  // NOLINT(performance-unnecessary-value-param)
    state->DestroyFrame();
    state->Finish();
}

void TaskState::Resume() {
    if (frame) {
        frame.resume();
    }
}

void TaskState::DestroyFrame() {
    if (frame) {
        running.erase(serial);
        // The handle is cleared before the frame is destroyed, so a nested call finds nothing to
        // destroy twice.
        std::exchange(frame, {}).destroy();
    }
}

void TaskState::AbandonAll() {
    // Begins anew each time, since destroying one frame may end others and invalidate an iterator.
    while (!running.empty()) {
        running.begin()->second->DestroyFrame();
    }
}

detail::TaskPromiseBase::TaskPromiseBase() = default;
detail::TaskPromiseBase::~TaskPromiseBase() = default;

void detail::TaskPromiseBase::unhandled_exception() {
    state->SetError(std::current_exception(), owner.Get() ? owner.Get()->Describe() : "a task");
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Goes on after a failure, so that all tasks have ended before the throw. First means
            // first in the list, not in time.
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

}  // namespace engine
