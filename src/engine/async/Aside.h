#pragma once

#include <cstdint>
#include <future>
#include <thread>
#include <type_traits>

#include "engine/base/Time.h"

namespace engine {

/// The result of work set aside (`Aside`), which a frame looks at without waiting.
template <class T>
class Coming {
public:
    Coming() = default;

    /// Whether there is a result on its way, or here to be taken.
    bool IsValid() const { return result.valid(); }
    /// Whether it can be taken without waiting. Where frames take no time, work set aside during a frame is never
    /// here before the next, however quickly it ended, so that it arrives on the same frame in every run.
    bool IsHere() const;
    /// Waits for it if it is not here yet. Once taken, it is no longer valid.
    T Take() { return result.get(); }
    /// Until the work has ended, as before dropping what it points to.
    void Wait() const { result.wait(); }

private:
    template <class Work>
    friend Coming<std::invoke_result_t<Work>> Aside(Work work);

    Coming(std::future<T> future, std::int64_t frame) : result(std::move(future)), setAsideIn(frame) {}

    std::future<T> result;
    std::int64_t setAsideIn = 0;
};

/// Work that is to go on beside the frames, on a thread of its own: a frame looks at its result without waiting, and
/// takes it once it is there. The work keeps what it needs, as dropping the result leaves it to end alone. Frames
/// that take no time, as a test's, wait for all such work first (`FrameLoop::takesNoTime`), so that it takes none of
/// the game's time there.
template <class Work>
Coming<std::invoke_result_t<Work>> Aside(Work work);

/// Until all the work set aside so far has ended.
void WaitForWorkAside();
/// Whether work set aside is still going on, or ended too late for this frame to have looked at its result.
bool IsWorkAsideUnseen();

namespace detail {
void BeginWorkAside();
void EndWorkAside();
/// Whether work set aside in that frame may be looked at now.
bool MayArrive(std::int64_t setAsideIn);
}  // namespace detail

template <class T>
bool Coming<T>::IsHere() const {
    return result.valid() && detail::MayArrive(setAsideIn) &&
           result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

template <class Work>
Coming<std::invoke_result_t<Work>> Aside(Work work) {
    std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
    std::future<std::invoke_result_t<Work>> result = task.get_future();
    detail::BeginWorkAside();
    try {
        // The result is set before the work counts as ended.
        std::thread([task = std::move(task)]() mutable {
            task();
            detail::EndWorkAside();
        }).detach();
    } catch (...) {
        detail::EndWorkAside();
        throw;
    }
    return {std::move(result), Time::Frame()};
}

}  // namespace engine
