/*
 * Simulates failing storage and measures frames and memory, through hooks set on Files, Database
 * and FrameLoop. Both storage hooks count down one shared counter, and the stopwatch gathers its
 * laps until it is stopped.
 */
#include "Probes.h"

#include <malloc.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/scene/FrameLoop.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"

namespace zibbo::playtest::Probes {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

int writesLeft = 0;
struct {
    std::vector<double> logic, listing, loading, drawing;
} laps;

// Counts one change and says whether it must fail. With 2 writes allowed the counter goes 1, 0,
// -1, so the third change is the first to be cut. SIGKILL cannot be caught, so no cleanup runs.
bool IsCut(Mishap mishap) {
    if (--writesLeft < 0 && mishap == Mishap::Death) {
        std::raise(SIGKILL);
    }
    return writesLeft < 0;
}

double TimeOf(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start).count();
}

}  // namespace

void CutAfter(int writes, Mishap mishap) {
    writesLeft = writes;
    Files::beforeChange = [mishap](const std::filesystem::path& path) {
        if (IsCut(mishap)) {
            throw std::system_error(ENOSPC, std::generic_category(), path);
        }
    };
    Database::beforeChange = [mishap] {
        if (IsCut(mishap)) {
            throw DatabaseError("the disk is full", false);
        }
    };
}

void Cut(const Command& command) {
    CutAfter(RoundToInt(command.Number(1)), command.Choice(2, "die", "fail") ? Mishap::Death : Mishap::FullDisk);
}

bool EndCut() {
    Files::beforeChange = nullptr;
    Database::beforeChange = nullptr;
    // Below zero means that a change was really refused; using up the allowance exactly leaves 0
    // and gives false.
    return std::exchange(writesLeft, 0) < 0;
}

void StartStopwatch(Window* window) {
    laps = {};
    // The hook keeps the raw pointer, so the window must live until StopStopwatch(). LastTimes()
    // is read after Capture() has run.
    FrameLoop::afterStep = [window](auto took) {
        laps.logic.push_back(Milliseconds(took).count());
        if (window) {
            laps.drawing.push_back(TimeOf([&] { window->Capture(); }));
            laps.listing.push_back(Milliseconds(window->LastTimes().listing).count());
            laps.loading.push_back(Milliseconds(window->LastTimes().loading).count());
        }
    };
}

Value StopStopwatch() {
    FrameLoop::afterStep = nullptr;
    return Value::Map({{"logic", ToValue(laps.logic)},
                       {"listing", ToValue(laps.listing)},
                       {"loading", ToValue(laps.loading)},
                       {"drawing", ToValue(laps.drawing)}});
}

Value Memory() {
    constexpr std::int64_t KIB = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto heap = mallinfo2();
    // Adds the blocks that malloc maps separately to those in its arenas. Linux gives ru_maxrss in
    // KiB.
    return Value::Map(
        {{"heap", static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)}, {"peak", usage.ru_maxrss * KIB}});
}

}  // namespace zibbo::playtest::Probes
