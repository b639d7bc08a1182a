#include "engine/render/Display.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine::Display {
namespace {

using namespace std::chrono_literals;

/// A server starts afresh in well under a second, even on a busy machine; the pause between tries grows from the
/// first to the longest.
constexpr auto PATIENCE = 10s;
constexpr std::chrono::milliseconds FIRST_PAUSE = 50ms, LONGEST_PAUSE = 1s;

bool gone = false;

}  // namespace

bool Named() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* display = std::getenv(name);
        if (display && *display) {
            return true;
        }
    }
    return false;
}

bool Reach(const std::function<bool()>& reach) {
    struct sigaction quiet = {};
    quiet.sa_handler = SIG_IGN;
    sigemptyset(&quiet.sa_mask);
    struct sigaction before = {};
    sigaction(SIGPIPE, &quiet, &before);
    const auto end = std::chrono::steady_clock::now() + PATIENCE;
    bool reached = reach();
    for (auto pause = FIRST_PAUSE; !reached && !gone && Named(); pause = std::min(pause * 2, LONGEST_PAUSE)) {
        if (std::chrono::steady_clock::now() >= end) {
            gone = true;
            break;
        }
        std::this_thread::sleep_for(pause);
        reached = reach();
    }
    sigaction(SIGPIPE, &before, nullptr);
    return reached;
}

}  // namespace engine::Display
