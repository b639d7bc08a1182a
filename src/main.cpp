/*
 * Reads the command line, sets up the window, sound and services, and runs the window loop until
 * it returns. Play owns what the game needs as locals, which are destroyed in reverse order before
 * main closes the sound. A standard exception on the way ends in main's handler, which reports it
 * and returns 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "backend/local/LocalBackend.h"
#include "core/FirstScene.h"
#include "core/Game.h"
#include "core/startup/EarlierPlayer.h"
#include "engine/app/Application.h"
#include "engine/app/WindowLoop.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Paths.h"
#include "services/Launch.h"

namespace zibbo {
namespace {

constexpr const char* TITLE = "Zibbo";

struct Options {
    bool fullscreen = false;
    std::filesystem::path dataDir = Paths::DefaultData();
    std::string scene = FIRST_SCENE;
};

void Play(const Options& options) {
    // Declared first and so destroyed last: it outlasts the window, the services and the game.
    const DataFolder data(options.dataDir);
    Window window({.title = TITLE, .fullscreen = options.fullscreen});
    window.SetIcon(Assets::Get<Sprite>("ui/app-icon")->GetTexture()->Pixels());
    Audio::Open();
    Random::Seed(std::random_device()());
    // The signs are gathered before the backend's constructor runs, so nothing that it writes can
    // be taken for one.
    const backend::LocalBackend services(options.dataDir, Paths::Assets() / "backend", SignsOfAnEarlierPlayer());
    // Comes after the services, and so is gone before they are.
    const Launch game(options.scene);
    RunWindowLoop(window);
}

}  // namespace
}  // namespace zibbo

// The try spans the whole body, so a failure while the defaults are worked out is reported too.
int main(int argc, char** argv) try {
    zibbo::Options options;
    CLI::App commandLine("Zibbo: build a monster, paint it and play with it.", "zibbo");
    commandLine.set_version_flag("--version", "zibbo " + std::string(engine::Application::Version()));
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches)");
    commandLine.add_option("--data-dir", options.dataDir, "Where monsters and settings are kept");
    commandLine.add_option("--scene", options.scene, "For development: the scene to open");
    // Returns from main by itself on --help, --version or a bad argument, before a window is
    // opened.
    CLI11_PARSE(commandLine, argc, argv);
    zibbo::Play(options);
    engine::Audio::Close();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "zibbo: " << error.what() << '\n';
    // The box is shown by a copy of this process that has this thread alone: a lock that the sound's thread held would
    // never be let go there.
    engine::Audio::Close();
    engine::Application::ShowFailure(zibbo::TITLE, error.what());
    return 1;
}
