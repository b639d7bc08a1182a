#pragma once

#include "engine/async/Task.h"

namespace engine {

/// A task that is ended by hand. Any number may await it, also after it has ended. Copies are the same source.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }
    Task<T> operator co_await() const { return GetTask(); }
    bool IsDone() const { return state->IsDone(); }

    /// Resumes the waiters before it returns. False, and no effect, when it has ended already.
    template <class... Result>
    bool SetResult(Result&&... result) const {
        if (IsDone()) {
            return false;
        }
        state->value.emplace(std::forward<Result>(result)...);
        TaskState::End(state);
        return true;
    }

    bool SetException(std::exception_ptr error) const {
        if (IsDone()) {
            return false;
        }
        state->SetError(std::move(error));
        TaskState::End(state);
        return true;
    }

private:
    std::shared_ptr<detail::TaskResult<T>> state = std::make_shared<detail::TaskResult<T>>();
};

}  // namespace engine
