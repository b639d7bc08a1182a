/*
 * Runs routines that await one another as one RoutineRun. Its Resume continues the innermost
 * frame, which AsWaiter records at each wait, while awaiting or ending a routine hands control
 * straight to the other frame. When the root is done, the run ends the source that awaiters of its
 * handle wait on.
 */
#include "engine/async/Routine.h"

#include "engine/base/Log.h"

namespace engine {

std::coroutine_handle<> Routine::Ending::await_suspend(Frame self) noexcept {
    const std::coroutine_handle<> caller = self.promise().caller;
    // The root has no caller, so control returns to whoever resumed the run.
    return caller ? caller : std::noop_coroutine();
}

Waiter Routine::promise_type::AsWaiter() {
    run->current = Frame::from_promise(*this);
    // A stopped run gives out an empty waiter, so this wait never resumes it.
    return run->stopped ? Waiter() : run->weak_from_this();
}

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) {
        std::rethrow_exception(frame.promise().error);
    }
}

RoutineRun::RoutineRun(Routine routine, const Object& startedBy)
    : root(std::move(routine)), current(root.frame), owner(startedBy) {
    root.frame.promise().run = this;
}

void RoutineRun::Resume() {
    if (stopped) {
        return;
    }
    current.resume();
    if (root.frame.done()) {
        // Set before SetResult, which resumes the waiters at once: they already see the run as
        // ended.
        stopped = true;
        try {
            root.await_resume();
        } catch (...) {
            Log::CurrentException(owner.Describe());
        }
        finished.SetResult();
    }
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineRun> started = run.lock();
    return started && started->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineRun> started = run.lock()) {
        started->Stop();
    }
}

Task<> RoutineHandle::operator co_await() const {
    const std::shared_ptr<RoutineRun> started = run.lock();
    return started ? started->Finished() : Task<>();
}

}  // namespace engine
