/*
 * Runs script commands one by one against a game that is started as late as possible. Run() offers
 * each command first to Prepare(), which handles settings, files, the clock and the server, then
 * to Probe(), which handles the instruments. Whatever neither takes boots the game and is answered
 * by Eyes or carried out by Act(). Failed expectations and unknown commands surface as exceptions.
 * Monsters asked for before the boot wait in a list, and Finish() makes sure that they are saved
 * and that started work comes to rest.
 */
#include "Session.h"

#include "Eyes.h"
#include "Hands.h"
#include "Probes.h"
#include "SavedPictures.h"
#include "SeedMonster.h"
#include "Sweep.h"
#include "core/GameManager.h"
#include "core/startup/EarlierPlayer.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Ui.h"
#include "monster/records/MonsterSaverrr.h"
#include "services/consent/VantorConsentInformationUserAge.h"

namespace zibbo::playtest {
namespace {

constexpr float DEFAULT_PATIENCE = 30;
constexpr double SETTLING_PATIENCE = 10;
constexpr int RETURNING_AGE = 6;

void Require(bool holds, const std::string& problem) {
    if (!holds) {
        throw std::runtime_error(problem);
    }
}

/// `scene NAME`, `shown TARGET`, `gone TARGET`, `sound ID` or `silent ID`.
bool Holds(const Command& command) {
    const std::string& kind = command.Word(1);
    const std::string& subject = command.Word(2);
    if (kind == "scene") {
        // The scene's name alone is not enough: the condition waits until loading is over as well.
        return Scenes::ActiveName() == subject && !Eyes::IsLoading();
    }
    if (kind == "sound" || kind == "silent") {
        // One comparison serves both words: the sound must be playing for `sound` and absent for
        // `silent`.
        return (std::ranges::count(Audio::Playing(), subject) > 0) == (kind == "sound");
    }
    // Choice() throws for any other word, so a misspelt kind that no earlier check took ends here.
    return static_cast<bool>(Eyes::FindShown(subject)) == command.Choice(1, "shown", "gone");
}

void RunUntil(const Command& command) {
    const double end = Time::Real() + command.Number(3, DEFAULT_PATIENCE);
    // The condition is tested before the clock. One that holds already costs no frame, and one
    // that comes true in the last frame still passes.
    while (!Holds(command)) {
        Require(Time::Real() < end, fmt::format("timed out in {}", Scenes::ActiveName()));
        FrameLoop::Step();
    }
}

void ExpectEqual(const Value& actual, const std::string& wanted) {
    const std::string text = actual.IsText() ? actual.AsString() : actual.ToJson();
    // The text is compared as written first. After that the wanted words are read as a scalar, so
    // a number may also match by value when it is spelled differently.
    Require(text == wanted || actual == Value::Scalar(wanted),
            fmt::format("expected '{}' but found '{}'", wanted, text));
}

void Expect(const Command& command) {
    const std::string& kind = command.Word(1);
    if (kind == "setting") {
        ExpectEqual(Settings::Get(command.Word(2)), command.Rest(3));
    } else if (kind == "text") {
        ExpectEqual(Eyes::Find(command.Word(2))->GetInChildren<Text>()->PlainText(), command.Rest(3));
    } else if (kind == "field") {
        const Value inspected = Eyes::Inspect(*Eyes::Find(command.Word(2)));
        ExpectEqual(inspected["components"][command.Word(3)][command.Word(4)], command.Rest(5));
    } else if (kind == "stored" || kind == "missing") {
        Require(std::filesystem::exists(GameManager::getSavePath() / command.Word(2)) == (kind == "stored"),
                "not so: " + command.Rest(1));
    } else if (kind == "fits") {
        const Value seen = Eyes::Look();
        for (const Value& text : seen["texts"].Items()) {
            Require(text["fits"].AsBool(), text["path"].AsString() + " does not fit");
        }
    } else if (!ExpectOfPictures(command)) {
        Require(Holds(command), "not so: " + command.Rest(1));
    }
}

// The number of words decides: `tap 100 200` is a point, `tap Play` a target. A target with spaces
// in its name must therefore be quoted. For `press` a finger can be given just after a point, so a
// press on a target uses finger 0.
Vec2 PointOrTarget(const Command& command) {
    return command.Has(2) ? command.Point(1) : Hands::Aim(command.Word(1));
}
int Finger(const Command& command, int index) {
    return RoundToInt(command.Number(index, 0));
}

/// Events that the game sees in the one frame that follows. False for any other command.
bool Feed(const Command& command) {
    const std::string& name = command.Name();
    if (name == "press") {
        InputFeed::Press(Finger(command, 3), PointOrTarget(command));
    } else if (name == "move") {
        InputFeed::Move(Finger(command, 3), command.Point(1));
    } else if (name == "release") {
        InputFeed::Release(Finger(command, 1));
    } else if (name == "key") {
        std::string key = command.Word(1);
        // Scripts may write key names in lower case: `key left down` feeds `Left`.
        key[0] = static_cast<char>(std::toupper(key[0]));
        InputFeed::Key(key, command.Choice(2, "down", "up"));
    } else if (name == "wheel") {
        InputFeed::Wheel(command.Number(1));
    } else if (name == "focus") {
        FrameLoop::NotifyFocus(command.Choice(1, "on", "off"));
    } else if (name == "pause") {
        FrameLoop::NotifyPause(command.Choice(1, "on", "off"));
    } else {
        return false;
    }
    // Runs a single frame and leaves the finger or key as it is. A press stays down until a later
    // `release`, which lets a script build gestures step by step.
    FrameLoop::Step();
    return true;
}

void Act(const Command& command) {
    const std::string& name = command.Name();
    if (name == "wait") {
        FrameLoop::Run(command.Number(1));
    } else if (name == "until") {
        RunUntil(command);
    } else if (name == "expect") {
        Expect(command);
    } else if (name == "tap") {
        Hands::Tap(PointOrTarget(command));
    } else if (name == "drag") {
        Hands::Drag(command.Point(1), command.Point(3), command.Number(5));
    } else if (name == "reveal") {
        Hands::Reveal(command.Word(1));
    } else if (name == "show") {
        Eyes::Find(command.Word(1))->SetActive(true);
    } else if (name == "type") {
        Require(Hands::Type(command.Rest(1)), "no text field is shown");
    } else if (name == "sweep") {
        Sweep();
    } else if (name == "random") {
        Hands::PlayLikeAToddler(command.Number(1));
    } else {
        // The last resort for a name that nothing else took: Feed() either performs it or returns
        // false, and then the script stops with an error.
        Require(Feed(command), "there is no command '" + name + "'");
    }
}

}  // namespace

// The members read `options` and not `given`, which has been moved from, so `options` has to be
// declared before `data` and `server`. The game itself is not started here. Seed, clock and
// language are set first, so that it boots with them.
Session::Session(Options given)
    : options(std::move(given)),
      data(options.dataDir),
      server(options.dataDir, options.backendDir.empty() ? Paths::Assets() / "backend" : options.backendDir,
             SignsOfAnEarlierPlayer()) {
    Application::unattended = true;
    Random::Seed(options.seed);
    Calendar::Set(options.now);
    Localization::SetDeviceLanguage(options.locale);
}

// The command must not be empty, since Name() throws for a line without words. Commands that give
// nothing back answer with an empty map.
Value Session::Run(const Command& command) {
    // Asked before Boot(), so that a script can arrange settings, files and the scene before the
    // game first reads them.
    if (std::optional<Value> answer = Prepare(command)) {
        return *answer;
    }
    if (std::optional<Value> answer = Probe(command)) {
        return *answer;
    }
    Boot();
    if (command.Name() == "look") {
        return Eyes::Look();
    }
    if (command.Name() == "monsters") {
        return Value::Map({{"monsters", ToValue(MonsterSaverrr::LoadMonsterDataJSON().dataMonster)}});
    }
    if (command.Name() == "inspect") {
        return Eyes::Inspect(*Eyes::Find(command.Word(1)));
    }
    command.Name() == "shot" ? Shoot(command.Word(1)) : Act(command);
    return Value::Map();
}

void Session::Finish() {
    // A script that neither booted the game nor asked for a monster has nothing to wait for. With
    // monsters pending the game is booted just to save them.
    if (!game && monstersToSeed.empty()) {
        return;
    }
    Boot();
    Require(FrameLoop::Settle(SETTLING_PATIENCE),
            fmt::format("the work that the commands started was still going on {} s later", SETTLING_PATIENCE));
}

void Session::Boot() {
    if (!game) {
        // The game comes first because saving a monster needs its managers. The frame after that
        // lets the game run once with the monsters in place. `options.scene` is read here, so a
        // later change would have no effect.
        game.emplace(options.scene);
        std::ranges::for_each(monstersToSeed, SeedMonster);
        FrameLoop::Step();
    }
}

std::optional<Value> Session::Prepare(const Command& command) {
    const std::string& name = command.Name();
    if (name == "get") {
        return Value::Map({{"value", Settings::Get(command.Word(1))}});
    }
    if (name == "errors") {
        return Value::Map({{"errors", ToValue(Log::TakeErrors())}});
    }
    if (name == "server") {
        return server.Inspect();
    }
    if (name == "set") {
        const Value number = Value::Scalar(command.Rest(2));
        // Whole numbers are stored as numbers and everything else as text: `set coins 50` stores
        // 50, `set name Mo Mo` the text `Mo Mo`.
        Settings::Set(command.Word(1), number.IsInteger() ? number : Value(command.Rest(2)));
    } else if (name == "write") {
        std::string text = command.Rest(2);
        // Double quotes group words in a script, so JSON is written with single ones: `{'a':1}` is
        // stored as `{"a":1}`. A text can therefore not contain an apostrophe.
        std::ranges::replace(text, '\'', '"');
        Files::Write(GameManager::getSavePath() / command.Word(1), text);
    } else if (name == "copy") {
        // Makes the folder around the copy; the copy itself is made by the next call.
        std::filesystem::create_directories(CopyNamed(command.Word(2)).parent_path());
        std::filesystem::copy(GameManager::getSavePath() / command.Word(1), CopyNamed(command.Word(2)));
    } else if (name == "clock") {
        // A leap in seconds from the present game time, so repeated leaps add up: 1.5 moves the
        // clock on by 1500 ms. It is read as a double because a float would lose the fraction of a
        // long leap.
        const std::chrono::duration<double> leap(Value::Scalar(command.Word(1)).AsDouble());
        Calendar::Set(Calendar::Now() + std::chrono::round<std::chrono::milliseconds>(leap));
    } else if (name == "seed") {
        // Not read through Number(), whose float cannot tell 16777217 from 16777216.
        Random::Seed(Value::Scalar(command.Word(1)).AsInt());
    } else if (name == "monster") {
        AddMonster(command);
    } else if (name == "scene") {
        Require(!game, "the game has booted already");
        options.scene = command.Word(1);
    } else if (name == "fail" && command.Word(1) == "disk") {
        // As a full disk would: files and databases alike.
        command.Choice(2, "on", "off") ? Probes::CutAfter(0, Probes::Mishap::FullDisk) : void(Probes::EndCut());
    } else if (name == "fail") {
        server.SetFailing(command.Word(1), command.Choice(2, "on", "off"));
    } else if (name == "grant") {
        server.Grant(command.Word(1), Value::Scalar(command.Word(2)).AsInt());
    } else if (name == "answered") {
        Settings::SetInt(VantorConsentInformationUserAge::USER_AGE, RETURNING_AGE);
        server.GiveConsent();
    } else if (name != "expect" || !ExpectOfServer(command)) {
        // An `expect` that is not about the server also ends here. It goes on to Expect() once the
        // game has booted, while one about the server is answered without a boot.
        return std::nullopt;
    }
    return Value::Map();
}

std::optional<Value> Session::Probe(const Command& command) {
    const std::string& name = command.Name();
    if (name == "memory") {
        return Probes::Memory();
    }
    // Both `off` forms are taken before the general ones, which would reject the word: Choice()
    // knows just `drawn` and `on`, and Cut() wants a number.
    if (name == "stopwatch" && command.Word(1) == "off") {
        return Probes::StopStopwatch();
    }
    if (name == "cut" && command.Word(1) == "off") {
        return Value::Map({{"reached", Probes::EndCut()}});
    }
    if (name == "stopwatch") {
        // With `on` there is no window, so the frames' logic is timed and nothing is drawn.
        Probes::StartStopwatch(command.Choice(1, "drawn", "on") ? &OffscreenWindow() : nullptr);
    } else if (name == "cut") {
        Probes::Cut(command);
    } else {
        return std::nullopt;
    }
    return Value::Map();
}

bool Session::ExpectOfServer(const Command& command) const {
    const std::string& kind = command.Word(1);
    const Value view = server.Inspect();
    if (kind == "balance") {
        const std::string& currency = command.Word(2);
        const std::string cached = std::to_string(Settings::GetInt(currency));
        // With `cached` in place of an amount, the server's balance is compared with the one that
        // the game keeps in its settings.
        ExpectEqual(view["balances"][currency], command.Word(3) == "cached" ? cached : command.Word(3));
    } else if (kind == "owned") {
        Require(std::ranges::count(view["inventory"].Items(), Value(command.Word(2))) > 0,
                "not so: " + command.Rest(1));
    } else if (kind == "events") {
        const auto named = [&](const Value& event) { return event["name"].AsString() == command.Word(2); };
        // The count must match exactly, so 0 states that no such event arrived.
        ExpectEqual(static_cast<int>(std::ranges::count_if(view["events"].Items(), named)), command.Word(3));
    } else {
        return false;
    }
    return true;
}

// Reads a name, any number of families, then a level and experience. In `monster Mo fuzzy 3 10`
// the loop stops at 3, the first number, which gives level 3 and experience 10. Left out, they are
// 1 and 0.
void Session::AddMonster(const Command& command) {
    std::size_t word = 2;
    std::vector<std::string> families;
    for (; command.Has(word) && !command.IsNumber(word); ++word) {
        families.push_back(command.Word(word));
    }
    DataMonster monster = MonsterOf(command.Word(1), families);
    monster.level = RoundToInt(command.Number(word, 1));
    monster.experience = command.Number(word + 1, 0);
    GameManager::SetHasMonster(1);
    GameManager::SetNamePrevMonster(monster.name);
    // Before the boot the record waits for Boot(), though the two settings above are already
    // changed. In a running game it is saved at once.
    game ? SeedMonster(monster) : monstersToSeed.push_back(monster);
}

// Made on first use and then kept, so scripts that draw nothing open no window, and the pointer
// given to the stopwatch stays valid between commands.
Window& Session::OffscreenWindow() {
    return window ? *window : window.emplace(Window::Options{.offscreen = true});
}

void Session::Shoot(const std::filesystem::path& file) {
    Files::Write(file, OffscreenWindow().Capture().EncodePng());
}

}  // namespace zibbo::playtest
