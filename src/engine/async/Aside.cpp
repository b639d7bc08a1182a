#include "engine/async/Aside.h"

#include <condition_variable>
#include <mutex>

#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

std::mutex guard;
std::condition_variable ended;
int unfinished = 0;

}  // namespace

void WaitForWorkAside() {
    std::unique_lock lock(guard);
    ended.wait(lock, [] { return unfinished == 0; });
}

namespace detail {

void BeginWorkAside() {
    const std::scoped_lock lock(guard);
    ++unfinished;
}

void EndWorkAside() {
    {
        const std::scoped_lock lock(guard);
        --unfinished;
    }
    ended.notify_all();
}

bool MayArrive(std::int64_t setAsideIn) {
    // The next frame has waited for it.
    return !FrameLoop::takesNoTime || setAsideIn != Time::Frame();
}

}  // namespace detail

}  // namespace engine
