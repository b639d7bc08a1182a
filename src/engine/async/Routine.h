#pragma once

#include "engine/async/CompletionSource.h"

namespace engine {

class RoutineRun;

/// A coroutine that belongs to a component, and stops with it. It does nothing until it is given to `StartRoutine` or
/// awaited by another routine. It may await whatever a task may.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Ending : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame self) noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Ending final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        Waiter AsWaiter();

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;
    explicit Routine(Frame coroutine) : frame(coroutine) {}

    Frame frame;
};

/// A routine that has been started, with those that it is awaiting.
class RoutineRun : public Resumable, public std::enable_shared_from_this<RoutineRun> {
public:
    RoutineRun(Routine routine, const Object& owner);

    void Resume() override;
    /// A routine that stops itself goes on to its next wait.
    void Stop() { stopped = true; }
    bool IsRunning() const { return !stopped; }
    Task<> Finished() const { return finished.GetTask(); }

private:
    friend struct Routine::promise_type;

    Routine root;
    std::coroutine_handle<> current;
    const Object& owner;
    CompletionSource<> finished;
    bool stopped = false;
};

/// Names a started routine, to stop it or to `co_await` its end. A routine that was stopped never ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> started) : run(std::move(started)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Harmless when it is not running.
    void Stop() const;
    Task<> operator co_await() const;

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace engine
