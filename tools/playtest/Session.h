#pragma once

#include "Command.h"
#include "backend/local/LocalBackend.h"
#include "core/FirstScene.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/storage/DataFolder.h"
#include "monster/records/DataMonster.h"
#include "services/Launch.h"

namespace zibbo::playtest {

struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path backendDir;
    std::uint64_t seed = 1;
    Moment now = Calendar::FromLocal({2026, 1, 5, 10, 0, 0});
    std::string locale = "en";
    std::string scene = FIRST_SCENE;
    /// "N die|fail": the first run's start-up is cut short as `cut` would cut it.
    std::string cut;
};

/// One run of the whole game, with no window and a clock of its own. A process holds one at most, ever: the game keeps
/// some of its state in statics.
class Session {
public:
    explicit Session(Options given);

    /// The command's answer, without "ok". Throws when the command fails.
    Value Run(const Command& command);
    Value Run(std::string_view line) { return Run(Command(line)); }
    /// Before the run ends: does what the commands left for the boot, and lets the work in flight end, so that every
    /// command that was answered has had its effect. Throws when the work does not end.
    void Finish();

private:
    /// The commands that need no running game.
    std::optional<Value> Prepare(const Command& command);
    /// `cut`, `stopwatch` and `memory`.
    std::optional<Value> Probe(const Command& command);
    /// `expect balance`, `owned` and `events`. False for any other command.
    bool ExpectOfServer(const Command& command) const;
    void Boot();
    void AddMonster(const Command& command);
    Window& OffscreenWindow();
    void Shoot(const std::filesystem::path& file);

    Options options;
    DataFolder data;
    backend::LocalBackend server;
    /// Saved as soon as the game has booted.
    std::vector<DataMonster> monstersToSeed;
    std::optional<Window> window;
    std::optional<Launch> game;
};

}  // namespace zibbo::playtest
