/*
 * Counts the work threads that have not ended, under one mutex, so that a caller can wait for the
 * count to reach zero or ask whether a result may still be unseen.
 */
#include "engine/async/Aside.h"

#include <condition_variable>
#include <mutex>

#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

std::mutex guard;
std::condition_variable ended;
int unfinished = 0;
std::int64_t lastSetAsideIn = -1;

}  // namespace

void WaitForWorkAside() {
    std::unique_lock lock(guard);
    ended.wait(lock, [] { return unfinished == 0; });
}

bool IsWorkAsideUnseen() {
    const std::scoped_lock lock(guard);
    // Where frames take no time, work set aside and ended in frame 7 still counts as unseen until
    // frame 8.
    return unfinished > 0 || !detail::MayArrive(lastSetAsideIn);
}

namespace detail {

void BeginWorkAside() {
    const std::scoped_lock lock(guard);
    ++unfinished;
    lastSetAsideIn = Time::Frame();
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
