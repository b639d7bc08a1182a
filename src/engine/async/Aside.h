#pragma once

#include <future>
#include <thread>
#include <type_traits>

namespace engine {

/// Work that is to go on beside the frames, on a thread of its own: a frame looks at the future without waiting, and
/// takes the result once it is there. The work keeps what it needs, as dropping the future leaves it to end alone.
/// Frames that take no time, as a test's, wait for all such work first (`FrameLoop::waitsForWorkAside`), so that it
/// takes none of the game's time there.
template <class Work>
std::future<std::invoke_result_t<Work>> Aside(Work work);

/// Until all the work set aside so far has ended.
void WaitForWorkAside();

namespace detail {
void BeginWorkAside();
void EndWorkAside();
}  // namespace detail

template <class Work>
std::future<std::invoke_result_t<Work>> Aside(Work work) {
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
    return result;
}

}  // namespace engine
