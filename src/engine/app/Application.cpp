#include "engine/app/Application.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <ranges>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Display.h"

namespace engine::Application {
namespace {

/// Hands the address to the desktop's preferred browser.
constexpr std::string_view OPENER = "xdg-open";
/// The opener's statuses for "a required tool could not be found" and "the action failed".
constexpr std::array<int, 2> NOTHING_OPENED{3, 4};

bool quitting = false;
/// The game's process, for the box's to see whether the game has already ended.
pid_t game = 0;
std::vector<pid_t> openers;

bool OnSearchPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    for (const auto folder : std::views::split(std::string_view(path ? path : ""), ':')) {
        const std::filesystem::path file =
            std::filesystem::path(std::string_view(folder.begin(), folder.end())) / program;
        if (!folder.empty() && access(file.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

/// The box's text in lines that a small screen holds: the box draws each line as it is given, as wide as it is. A word
/// longer than a line, such as a folder's path, keeps a line of its own.
std::string InLines(std::string_view text) {
    constexpr std::size_t WIDTH = 64;
    std::string lines;
    for (const auto paragraph : std::views::split(text, '\n')) {
        if (!lines.empty()) lines += '\n';
        std::size_t lineStart = lines.size();
        for (const auto word : std::views::split(paragraph, ' ')) {
            if (word.empty()) continue;
            if (lines.size() > lineStart) {
                const bool fits = lines.size() - lineStart + 1 + word.size() <= WIDTH;
                lines += fits ? ' ' : '\n';
                if (!fits) lineStart = lines.size();
            }
            lines.append(word.begin(), word.end());
        }
    }
    return lines;
}

bool NotOpened() {
    Log::Warning("Nothing on this desktop could open a web page: {} is missing or found no browser", OPENER);
    onPageNotOpened();
    return false;
}

}  // namespace

std::string_view Version() {
    return ZIBBO_VERSION;
}
void Quit() {
    quitting = true;
}
bool IsQuitting() {
    return quitting;
}

void ShowFailure(const std::string& title, const std::string& sentence) {
    // The box waits on its button alone, and SDL would take a request to end for one to the game that never started:
    // a kill, a logout or Ctrl+C would leave it up. Such a request ends the game as the failure it is. SDL shows the
    // box from a process of its own, which is told to end, and so ends, when the game does.
    struct sigaction ending = {};
    ending.sa_handler = [](int /*signal*/) { _exit(EXIT_FAILURE); };
    sigemptyset(&ending.sa_mask);
    for (const int request : {SIGTERM, SIGINT}) {
        sigaction(request, &ending, nullptr);
    }
    game = getpid();
    pthread_atfork(nullptr, nullptr, [] {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != game) {
            _exit(EXIT_FAILURE);
        }
    });
    const std::string text = InLines(sentence);
    if (!Display::Reach([&] {
            return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
        }) &&
        Display::Named()) {
        Log::Error("The game cannot go on, and the box that says why could not be shown ({}): {}", SDL_GetError(),
                   sentence);
    }
}

bool OpenUrl(const std::string& address) {
    const bool known =
        address.starts_with("http://") || address.starts_with("https://") || address.starts_with("market://");
    if (!known || std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; })) {
        Log::Warning("Refused to open an address that is not a web or store page");
        return false;
    }
    if (unattended) {
        if (!OnSearchPath(OPENER)) {
            return NotOpened();
        }
        Log::Info("Would open {}", address);
        return true;
    }
    std::string program(OPENER);
    std::string argument = address;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return NotOpened();
    }
    openers.push_back(opener);
    return true;
}

void ReapOpeners() {
    std::erase_if(openers, [](pid_t opener) {
        int status = 0;
        const pid_t ended = waitpid(opener, &status, WNOHANG);
        if (ended == opener && WIFEXITED(status) &&
            std::ranges::find(NOTHING_OPENED, WEXITSTATUS(status)) != NOTHING_OPENED.end()) {
            NotOpened();
        }
        return ended != 0;
    });
}

}  // namespace engine::Application
