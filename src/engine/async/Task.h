#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// A suspended task or routine.
class Resumable {
public:
    virtual ~Resumable() = default;
    virtual void Resume() = 0;
};

/// Weak, because what waits may be stopped before its wait ends.
using Waiter = std::weak_ptr<Resumable>;
void Wake(const Waiter& waiter);

/// What a task and those who wait for it share. A failure that nobody has looked at is logged when this goes.
class TaskState : public Resumable {
public:
    ~TaskState() override;

    bool IsDone() const { return done; }
    bool HasFailed() const { return done && error; }
    void AddWaiter(Waiter waiter) { waiters.push_back(std::move(waiter)); }
    void SetError(std::exception_ptr thrown, std::string place = {});
    /// Resumes the waiters, in the order they came.
    void Finish();
    void ThrowIfFailed();

    void Attach(std::coroutine_handle<> coroutine);
    /// Destroys the coroutine, then finishes.
    static void End(std::shared_ptr<TaskState> state);
    void Resume() override;
    /// Destroys every suspended task without resuming it.
    static void AbandonAll();

private:
    void DestroyFrame();

    std::coroutine_handle<> frame;
    std::uint64_t serial = 0;
    std::vector<Waiter> waiters;
    std::exception_ptr error;
    std::string origin;
    bool done = false;
    bool observed = false;
};

namespace detail {

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

class TaskPromiseBase {
public:
    struct Ending : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> self) noexcept {
            TaskState::End(self.promise().state);
        }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    Ending final_suspend() noexcept { return {}; }
    void unhandled_exception();
    Waiter AsWaiter() const { return state; }

    std::shared_ptr<TaskState> state;

protected:
    TaskPromiseBase();
    ~TaskPromiseBase();

    /// A method's coroutine gets its object as its first argument.
    template <class First, class... Rest>
    void KeepOwner(First& first, Rest&... /*rest*/) {
        if constexpr (std::is_convertible_v<First*, const Object*>) {
            owner = Pin(&first);
        } else if constexpr (requires { first.weak_from_this(); }) {
            sharedOwner = first.weak_from_this().lock();
        }
    }
    void KeepOwner() {}

private:
    Pin owner;
    std::shared_ptr<const void> sharedOwner;
};

template <class T>
struct TaskReturn : TaskPromiseBase {
    void return_value(T value) { static_cast<TaskResult<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> : TaskPromiseBase {
    void return_void() {}
};

}  // namespace detail

/// A coroutine that runs at once up to its first real wait, and goes on whether or not anyone keeps or awaits it. It is
/// not cancelled with its component: it keeps that component's (or asset's) memory, and should check `IsAlive` after a
/// wait. Take arguments by value, and never make a lambda with captures a coroutine. Copies share one result.
template <class T = void>
class Task {
public:
    using State = detail::TaskResult<T>;

    struct promise_type : detail::TaskReturn<T> {
        template <class... Args>
        explicit promise_type(Args&... args) {
            this->KeepOwner(args...);
        }
        Task get_return_object() {
            auto result = std::make_shared<State>();
            result->Attach(std::coroutine_handle<promise_type>::from_promise(*this));
            this->state = result;
            return Task(std::move(result));
        }
    };

    /// No task; it counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<State> shared) : state(std::move(shared)) {}

    explicit operator bool() const { return state != nullptr; }
    bool IsDone() const { return !state || state->IsDone(); }
    bool HasFailed() const { return state && state->HasFailed(); }
    /// Of a task that is done; throws what the task threw.
    T Result() const {
        if (state) {
            state->ThrowIfFailed();
        }
        if constexpr (!std::is_void_v<T>) {
            return state ? state->value.value() : throw std::bad_optional_access();
        }
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        state->AddWaiter(waiting.promise().AsWaiter());
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<State> state;
};

/// Waits for all of them, then throws the first failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<> IgnoreResult(Task<T> task) {
    co_await task;
}

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<Task<>> endings;
    for (const Task<T>& task : tasks) {
        endings.push_back(IgnoreResult(task));
    }
    co_await WhenAll(std::move(endings));
    std::vector<T> results;
    for (const Task<T>& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

template <class... T>
Task<> WhenAll(Task<T>... tasks) {
    return WhenAll(std::vector<Task<>>{IgnoreResult(tasks)...});
}

}  // namespace engine
