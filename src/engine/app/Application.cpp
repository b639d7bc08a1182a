#include "engine/app/Application.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/base/Log.h"

namespace engine::Application {
namespace {

bool quitting = false;
std::vector<pid_t> openers;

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
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(), nullptr);
}

bool OpenUrl(const std::string& address) {
    const bool known =
        address.starts_with("http://") || address.starts_with("https://") || address.starts_with("market://");
    if (!known || std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; })) {
        Log::Warning("Refused to open an address that is not a web or store page");
        return false;
    }
    if (unattended) {
        Log::Info("Would open {}", address);
        return true;
    }
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
    std::string program = "xdg-open";
    std::string argument = address;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    openers.push_back(opener);
    return true;
}

}  // namespace engine::Application
