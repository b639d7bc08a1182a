/*
 * Plays the game from a script or standard input, one child process for each run. The parent reads
 * the whole script, then forks a child that builds a Session, feeds it lines and prints one JSON
 * answer for each command. A child's exit status tells the parent whether to fork again or stop.
 * The place in the script and the game's clock pass from run to run through memory shared across
 * the fork, and saves pass through the data folder, which is settled before the first fork.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "Probes.h"
#include "Session.h"

namespace zibbo::playtest {
namespace {

namespace fs = std::filesystem;

// The exit status by which a child asks for another run. It must differ from 0, a good end, and 1,
// a failure.
constexpr int RESTART_STATUS = 75;

struct Line {
    std::string text;
    std::string place;
};

/// What one run of the game hands to the next.
struct Progress {
    // Index of the next line to play, so the line in hand is at `nextLine - 1`. Stays 0 when
    // reading standard input.
    std::size_t nextLine = 0;
    Moment now;
    bool started = false;
};

/// Appends the file's lines, with those of each `include FILE` in its place.
void ReadScript(const fs::path& file, std::vector<Line>& lines) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        ++number;
        // An `include` is replaced by the other file's lines and is not kept itself. Its path is
        // taken from the folder of the file that names it, and each file counts its own lines, so
        // errors point to the right place.
        if (const Command command(text); !command.IsEmpty() && command.Name() == "include") {
            ReadScript(file.parent_path() / command.Word(1), lines);
        } else {
            lines.push_back({text, fmt::format("{}:{}", file.string(), number)});
        }
    }
}

/// Plays a script, or standard input. Each run of the game is a process of its own, so `restart` is a real one.
class Player {
public:
    Player(Options given, const fs::path& file) : options(std::move(given)), scripted(!file.empty()) {
        if (scripted) {
            ReadScript(file, script);
        }
        progress->now = options.now;
    }

    int Play() {
        // Starts as a restart so that the first run goes through the same loop.
        int status = RESTART_STATUS;
        while (status == RESTART_STATUS) {
            const pid_t child = fork();
            if (child == 0) {
                std::exit(PlayOneRun());
            }
            const bool exited = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
            if (!exited) {
                // The child moved `nextLine` in shared memory, so the parent can still name the
                // line that was being played.
                return Fail("the game crashed");
            }
            status = WEXITSTATUS(status);
        }
        return status;
    }

private:
    int PlayOneRun() try {
        options.now = progress->now;
        // `started` is shared, so the cut applies to the first run only and a restarted one boots
        // whole.
        if (!options.cut.empty() && !std::exchange(progress->started, true)) {
            Probes::Cut(Command("cut " + options.cut));
        }
        Session session(options);
        int status = 0;
        for (std::string text; status == 0 && NextLine(text);) {
            const Command command(text);
            if (command.IsEmpty()) {
                continue;
            }
            // `restart` never reaches the session: it is answered with a bare "ok", and the status
            // ends the loop.
            status = command.Name() == "restart" ? RESTART_STATUS : 0;
            try {
                Answer(true, status == 0 ? session.Run(command) : Value::Map());
            } catch (const std::exception& error) {
                Answer(false, Value::Map({{"error", error.what()}}));
                // A script stops at its first failed command. At standard input the error is only
                // answered, and the next line is read.
                status = scripted ? Fail(error.what()) : 0;
            }
        }
        if (status != 1) {
            session.Finish();
        }
        progress->now = Calendar::Now();
        const std::vector<std::string> errors = Log::TakeErrors();
        // An error in the log fails a script even if each command succeeded, and it also overrides
        // a pending restart.
        return scripted && status != 1 && !errors.empty() ? Fail("an error was logged: " + errors.front()) : status;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }

    bool NextLine(std::string& text) {
        if (!scripted) {
            return static_cast<bool>(std::getline(std::cin, text));
        }
        if (progress->nextLine == script.size()) {
            return false;
        }
        text = script[progress->nextLine++].text;
        return true;
    }

    static void Answer(bool ok, Value answer) {
        answer.Members().insert(answer.Members().begin(), {"ok", ok});
        std::cout << answer.ToJson() << '\n' << std::flush;
    }

    int Fail(std::string_view problem) const {
        std::cerr << (progress->nextLine > 0 ? script[progress->nextLine - 1].place : "zibbo-playtest") << ": "
                  << problem << '\n';
        return 1;
    }

    Options options;
    bool scripted;
    std::vector<Line> script;
    // Mapped shared because fork gives the child a private copy of ordinary memory, and its
    // changes there would be lost to the next run.
    Progress* progress =
        new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
};

}  // namespace
}  // namespace zibbo::playtest

int main(int argc, char** argv) try {
    using namespace zibbo;
    playtest::Options options;
    std::string now = Calendar::ToLocal(options.now).ToString();
    std::filesystem::path script;
    CLI::App commandLine("Plays Zibbo from lines of text, with no window. See docs/playtest.md.", "zibbo-playtest");
    commandLine.add_option("--data-dir", options.dataDir, "The data folder; a fresh temporary one by default");
    commandLine.add_option("--seed", options.seed, "Seeds all chance");
    commandLine.add_option("--now", now, "The local date and time at the start")->capture_default_str();
    commandLine.add_option("--locale", options.locale, "The device's language");
    commandLine.add_option("--scene", options.scene, "The scene to open");
    commandLine.add_option("--backend", options.backendDir, "Stands in for assets/backend");
    commandLine.add_option("--cut", options.cut, "'N die|fail': cuts the first start-up short, as `cut` does");
    commandLine.add_option("script", script, "Read in place of standard input");
    CLI11_PARSE(commandLine, argc, argv);

    const std::optional<Date> start = Date::Parse(now);
    if (!start) {
        throw std::runtime_error("--now expects a time such as 2026-01-05T10:00:00");
    }
    options.now = Calendar::FromLocal(*start);
    // Unbuffered, so that a run which ends leaves the rest of the input to the next.
    std::setvbuf(stdin, nullptr, _IONBF, 0);

    std::string scratch = std::filesystem::temp_directory_path() / "zibbo-playtest-XXXXXX";
    const bool temporary = options.dataDir.empty();
    if (temporary) {
        // `mkdtemp` writes the final name into `scratch` itself.
        options.dataDir = mkdtemp(scratch.data()) ? scratch : throw std::runtime_error("cannot make " + scratch);
    }
    const int status = playtest::Player(options, script).Play();
    if (temporary) {
        std::filesystem::remove_all(options.dataDir);
    }
    return status;
} catch (const std::exception& error) {
    std::cerr << "zibbo-playtest: " << error.what() << '\n';
    return 1;
}
