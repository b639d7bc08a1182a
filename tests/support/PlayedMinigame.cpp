#include "support/PlayedMinigame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Ui.h"
#include "minigames/frame/MinigameFlowData.h"
#include "minigames/frame/SignalsMinigame.h"
#include "minigames/frame/older/OlderFrame.h"
#include "monster/records/MonsterSaverrr.h"
#include "playtest/Eyes.h"
#include "playtest/Hands.h"
#include "playtest/Session.h"

namespace zibbo {
namespace {

using namespace playtest;
using enum Between;

constexpr auto MONSTER = "Bobo";
constexpr float LONGEST_LOSING = 240;
/// A patient child looks this long at a control before tapping it.
constexpr float PATIENCE = 0.5F;
constexpr float LONGEST_LOADING = 2;
/// The lobby takes its time, so that the monster can settle.
constexpr float LONGEST_LOBBY_LOADING = 4;
/// Nothing in the harness waits longer for a control.
constexpr float LONGEST_WAIT = 30;
/// Less than this, and the steered run ended before the player could do anything.
constexpr float SHORTEST_STEERED_RUN = 10;
/// The player may leave the camera's sight for this long while its run is on: a fall takes a moment to be noticed.
constexpr float LONGEST_OUT_OF_SIGHT = 1;
/// More breaks than any path asks for, so that none comes unasked.
constexpr int NO_BREAKS = 100;

struct {
    bool isDown = false;
    bool isTapping = false;
    std::string control;
} thumb;
/// The engine forgets its fingers with the world, so the thumb's own memory of them goes too.
const FrameHook forgetThumb(FramePhase::Shutdown, [] { thumb = {}; });

void Require(bool holds, const std::string& rule) {
    if (!holds) {
        throw std::runtime_error("not so: " + rule);
    }
}

std::uint64_t Seed() {
    const char* seed = std::getenv("ZIBBO_SEED");
    return seed ? std::stoull(seed) : Options().seed;
}

bool IsBreak(Between path) {
    return path == BreakBeforeRetry || path == BreakClosedEarly || path == BreakFailing;
}

/// What the first start of the game leaves for the next.
struct Standing {
    std::string books;
    int carelessMeasure = 0;
};

/// Within the camera's view, or less than one view's width or height beyond its edges.
bool IsInSight(const Ref<Node>& player) {
    const Ref<Camera> camera = Camera::Main();
    if (!player || !player->IsActive() || !camera) {
        return false;
    }
    const Vec2 seen(camera->WorldToViewport(player->Position()));
    return seen.x > -1 && seen.x < 2 && seen.y > -1 && seen.y < 2;
}

class Visit;
Visit* watched = nullptr;

/// One start of the game, from the lobby on.
class Visit {
public:
    Visit(PlayedMinigame played, Between way, const std::filesystem::path& folder)
        : game(std::move(played)), path(way), session({.dataDir = folder, .seed = Seed()}) {}
    ~Visit() { watched = nullptr; }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    /// Plays the careless run and walks the path; the next run follows, unless it is in the next start of the game.
    Standing PlayFirstRun() {
        Do({"answered", "set first_game 1", fmt::format("set MAX_NUMBER_OF_SHOW_ADS {}", NO_BREAKS),
            fmt::format("monster {} dragon", MONSTER)});
        Open();
        StartRun();
        if (path == PauseMidRun) {
            PauseAndResume();
        } else if (path == FocusLostMidRun) {
            Do({"focus off", "wait 1", "focus on"});
        }
        Lose(path == SecondChanceTaken);
        carelessMeasure = Achieved();
        if (path == HomeAndBack || path == Restart) {
            GoHome();
        }
        if (path == Restart) {
            return {Books(), carelessMeasure};
        }
        if (path == HomeAndBack) {
            EnterFromCard();
        } else {
            if (IsBreak(path)) {
                Do({"set MAX_NUMBER_OF_SHOW_ADS 1"});
            }
            if (path == BreakFailing) {
                Do({"fail adverts on"});
            }
            Tap("btnRetry");
        }
        PlaySteeredRun();
        return {Books(), carelessMeasure};
    }

    /// After a restart: what the first start left is all there, and the next run plays as well.
    void PlayAfterRestart(const Standing& before) {
        Open();
        Require(Books() == before.books, fmt::format("'{}' is '{}' after a restart", Books(), before.books));
        carelessMeasure = before.carelessMeasure;
        best = GameManager::GetMaxPoinInLevel(game.scene);
        PlaySteeredRun();
    }

    void WatchLoading() {
        if (!loadedAt) {
            return;
        }
        const double seconds = Time::Real() - loadedAt->second;
        if (!Eyes::IsLoading() || seconds > LONGEST_LOBBY_LOADING) {
            if (seconds > (loadedAt->first == game.scene ? LONGEST_LOADING : LONGEST_LOBBY_LOADING)) {
                lateLoading =
                    fmt::format("the loading screen of {} goes in time, not after {:.2f} s", loadedAt->first, seconds);
            }
            loadedAt.reset();
        }
    }

private:
    /// Starts the game in the lobby, and takes the game's card; or in the game itself, when no card leads to it.
    void Open() {
        if (game.isOpenedByName) {
            Do({"scene " + game.scene, "until scene " + game.scene});
        } else {
            Do({"scene SceneMonstersLobby", "until scene SceneMonstersLobby", "wait 3"});
            // The daily gift may open by itself.
            if (Eyes::FindShown("btnClose")) {
                Do({"tap btnClose", "wait 0.5"});
            }
        }
        Do({"expect balance MONSTER_COIN cached"});
        coins = Settings::GetInt("MONSTER_COIN");
        SignalsMinigame::_OnUpdateMinigameFlowData.Add(this,
                                                       [this](const MinigameFlowData& run) { runs.push_back(run); });
        SignalsMinigame::_OnAddPoins.Add(this, [this](int points) { pointsCounted += points; });
        Scenes::onLoaded.Add(this, [this](const std::string& scene) { loadedAt.emplace(scene, Time::Real()); });
        watched = this;
        if (!game.isOpenedByName) {
            EnterFromCard();
        }
    }

    void EnterFromCard() {
        Tap("btnPlay");
        Do({"reveal " + game.scene});
        Tap(game.scene);
    }

    void Do(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            try {
                session.Run(line);
            } catch (const std::exception& error) {
                Shoot("failure");
                throw std::runtime_error(line + ": " + error.what());
            }
        }
    }

    void Shoot(std::string_view moment) {
        if (const char* folder = std::getenv("ZIBBO_SHOTS")) {
            session.Run(fmt::format("shot {}/{}-{}-{}-{}.png", folder, game.scene, NameOf(path), runs.size(), moment));
        }
    }

    static bool IsSeen(std::string_view target) { return static_cast<bool>(Eyes::FindShown(target)); }

    static bool CanReach(std::string_view target) {
        const Ref<Node> node = Eyes::FindShown(target);
        return node && Eyes::Reach(*node);
    }

    /// Runs frames until it holds.
    void Await(const std::function<bool()>& holds, const std::string& what) {
        for (const double end = Time::Real() + LONGEST_WAIT; !holds(); FrameLoop::Step()) {
            if (Time::Real() > end) {
                Shoot("failure");
                throw std::runtime_error(fmt::format("not so, in {}: {}", Scenes::ActiveName(), what));
            }
        }
    }

    /// As the path's child does: in the first frame in which the control is seen and takes taps, or half a second
    /// after. A control that is seen takes the tap, even while it is still springing into place, unless a popup over it
    /// has only just gone; a lost tap shows as a later wait that never ends.
    void Tap(const std::string& target) {
        Await([&] { return IsSeen(target) && !EventSystem::IsHeld(Hands::Aim(target)); }, target + " takes taps");
        if (path == PatientTaps) {
            Do({fmt::format("wait {}", PATIENCE)});
        }
        // Held as long as a quick tap is.
        constexpr int HELD_FRAMES = 4;
        InputFeed::Press(0, Hands::Aim(target));
        FrameLoop::Run(HELD_FRAMES / 60.0);
        InputFeed::Release(0);
        FrameLoop::Run(2 / 60.0);
    }

    /// Through the countdown, which holds the game's controls.
    void AwaitPlay() {
        Await([] { return CanReach("btnPause"); }, "play begins");
    }

    static bool IsInPlay() { return static_cast<bool>(Eyes::FindShown("btnPause")); }

    /// Watches an advert to its end.
    void WatchBreak() {
        Await([] { return static_cast<bool>(Eyes::FindShown("AdvertClose/Done")); }, "the advert ends");
        Tap("AdvertClose");
    }

    /// Goes through whatever comes before the run, and starts it.
    void StartRun() {
        const bool asksForBreak = IsBreak(path) && !runs.empty() && !game.isOlder;
        Await([] { return IsSeen("Intro/btnPlay") || IsSeen("AdvertClose"); }, "the intro or a break comes");
        const bool isBreakShown = IsSeen("AdvertClose");
        Require(isBreakShown == (asksForBreak && path != BreakFailing), "a break comes when it is due, and only then");
        if (isBreakShown) {
            Shoot("break");
            path == BreakClosedEarly ? Tap("AdvertClose") : WatchBreak();
        }
        if (asksForBreak && path == BreakFailing) {
            Do({"fail adverts off"});
            const std::vector<std::string> errors = Log::TakeErrors();
            Require(std::ranges::all_of(errors,
                                        [](const std::string& error) { return error.find("Ad") != std::string::npos; }),
                    "the adverts' failure is all that is logged");
        }
        Await([] { return IsSeen("Intro/btnPlay"); }, "the intro comes");
        pointsCounted = 0;
        secondsInPlay = 0;
        Require(!lateLoading, lateLoading.value_or(""));
        Shoot("intro");
        Do({"expect scene " + game.scene, "expect fits"});
        Tap("Intro/btnPlay");
        AwaitPlay();
    }

    /// Until the run ends or the time is up. The monster must stay in sight meanwhile: it leaves only by the game's
    /// rules, which end the run soon after.
    void Play(const std::function<void()>& steer, float seconds) {
        const Ref<Node> pauseButton = Eyes::Find("btnPause");
        const Ref<Node> player = Scenes::FindWithTag("Player");
        double outOfSight = 0;
        const double start = Time::Real();
        for (const double end = start + seconds; Time::Real() < end && pauseButton->IsActive();) {
            if (thumb.isTapping) {
                Thumb::Lift();
            } else if (steer) {
                steer();
            }
            const double before = Time::Real();
            FrameLoop::Step();
            outOfSight = IsInSight(player) || !pauseButton->IsActive() ? 0 : outOfSight + Time::Real() - before;
            if (outOfSight > LONGEST_OUT_OF_SIGHT) {
                Shoot("failure");
                const Vec3 at = player ? player->Position() : Vec3(0);
                throw std::runtime_error(fmt::format(
                    "not so: the player stays in sight while its run is on, not at ({:.1f}, {:.1f})", at.x, at.y));
            }
        }
        secondsInPlay += Time::Real() - start;
        Thumb::Lift();
        FrameLoop::Step();
    }

    /// By the game's own measure, once its run is saved.
    int Achieved() const {
        switch (game.measure) {
            case Measure::PointsCounted: return pointsCounted;
            case Measure::SecondsInPlay: return static_cast<int>(secondsInPlay);
            case Measure::SavedScore: break;
        }
        return runs.back().Points;
    }

    void PlaySteeredRun() {
        StartRun();
        const double start = Time::Real();
        Play(game.steer, game.steerSeconds);
        Shoot("play");
        Require(
            Time::Real() - start >= SHORTEST_STEERED_RUN,
            fmt::format("a steered run lasts {} s at least, not {:.1f} s", SHORTEST_STEERED_RUN, Time::Real() - start));
        Lose(false);
        Require(Achieved() > 2 * carelessMeasure,
                fmt::format("{} steered is well above {}", Achieved(), carelessMeasure));
        Require(game.measure != Measure::SavedScore || runs.back().TotalMonsterCoins > 0, "a good run earns coins");
        // The panel counts up for a while.
        Do({"wait 2.5", "expect fits", fmt::format("expect text FinalScore {}", runs.back().Points),
            fmt::format("expect text EndPanel/Stats/CurrencyBar/uiCurrencyView/Coins {}", coins)});
        Shoot("end");
        GoHome();
    }

    void PauseAndResume() {
        Tap("btnPause");
        Do({"expect fits"});
        Shoot("pause");
        // Longer than any game lasts with nobody steering.
        Do({"wait 20"});
        Tap("btnLeave");
        Do({"expect fits"});
        Tap("Leave/btnCancel");
        Tap("btnContinue");
        Require(IsInPlay(), "play goes on after a pause");
    }

    void Lose(bool takeSecondChance) {
        const std::size_t earlierRuns = runs.size();
        Play(game.blunder, LONGEST_LOSING);
        Require(!IsInPlay(), "the run ends");
        if (!game.isOlder) {
            Require(!Scenes::Find<OlderFrame>(), "the game is in the current frame");
            Shoot("second-chance");
            Tap(takeSecondChance ? "SecondChance/btnConfirm" : "SecondChance/btnCancel");
            if (takeSecondChance) {
                WatchBreak();
                Tap("Reward/btnConfirm");
                AwaitPlay();
                Play(game.blunder, LONGEST_LOSING);
            }
        } else {
            Require(static_cast<bool>(Scenes::Find<OlderFrame>()), "the game is in the older frame");
            Do({"until shown Cutout"});
        }
        Do({"until shown btnRetry"});
        Require(runs.size() == earlierRuns + 1, "a run is saved once");
        Require(game.measure == Measure::SavedScore || (runs.back().Points == 0 && runs.back().TotalMonsterCoins == 0),
                "a game judged by anything but its saved score saves 0, and earns nothing");
        coins += runs.back().TotalMonsterCoins;
        best = std::max(best, runs.back().Points);
        ExpectBooksToAgree();
        fmt::print("{}: {} points, {} achieved, {} coins, level {}\n", game.scene, runs.back().Points, Achieved(),
                   runs.back().TotalMonsterCoins, runs.back().FinalLevel);
    }

    void GoHome() {
        Tap("btnHome");
        Do({"until scene SceneMonstersLobby", "wait 1"});
        Require(Screen::IsPortrait() && Time::Scale() == 1, "the lobby is upright and running");
        Require(MonsterSaverrr::tr()->GetInChildren<Animator>().Get() == nullptr, "no monster is left parked");
        Require(!lateLoading, lateLoading.value_or(""));
        ExpectBooksToAgree();
    }

    void ExpectBooksToAgree() {
        Do({fmt::format("expect balance MONSTER_COIN {}", coins), "expect balance MONSTER_COIN cached"});
        Require(MonsterSaverrr::GetMonsterInfoByName(MONSTER, true).level == runs.back().FinalLevel,
                "the level is saved");
        Require(GameManager::GetMaxPoinInLevel(game.scene) == best, "the best score is kept");
    }

    /// All that the runs have left behind.
    std::string Books() const {
        const MonsterInfo monster = MonsterSaverrr::GetMonsterInfoByName(MONSTER, true);
        return fmt::format("level {} and {}, best {}, {} coins", monster.level, monster.experience,
                           GameManager::GetMaxPoinInLevel(game.scene), Settings::GetInt("MONSTER_COIN"));
    }

    PlayedMinigame game;
    Between path;
    Session session;
    std::vector<MinigameFlowData> runs;
    int coins = 0;
    int best = 0;
    int carelessMeasure = 0;
    int pointsCounted = 0;
    double secondsInPlay = 0;
    /// The scene last loaded, and when, until its loading screen goes.
    std::optional<std::pair<std::string, double>> loadedAt;
    std::optional<std::string> lateLoading;
};

void WatchLoading() {
    if (watched) {
        watched->WatchLoading();
    }
}
const FrameHook loadingWatch(FramePhase::Layout, &WatchLoading);

/// The game keeps state in statics, so each start needs a process of its own.
bool SucceedsInNewProcess(const std::function<void()>& play) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        int status = 0;
        try {
            play();
            const std::vector<std::string> errors = Log::TakeErrors();
            Require(errors.empty(), "nothing is logged as an error");
        } catch (const std::exception& error) {
            fmt::print("{}\n", error.what());
            status = 1;
        }
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

std::vector<MinigamePlayer>& Listed() {
    static std::vector<MinigamePlayer> players;
    return players;
}

}  // namespace

std::string_view NameOf(Between path) {
    constexpr std::array NAMES{"QuickTaps",        "PatientTaps",  "SecondChanceTaken", "BreakBeforeRetry",
                               "BreakClosedEarly", "BreakFailing", "PauseMidRun",       "FocusLostMidRun",
                               "HomeAndBack",      "Restart"};
    return NAMES.at(static_cast<std::size_t>(path));
}

bool Fits(Between path, const PlayedMinigame& game) {
    if (game.isOpenedByName && path == HomeAndBack) {
        return false;
    }
    return !game.isOlder || !(path == SecondChanceTaken || IsBreak(path));
}

void PlayWholeRound(const PlayedMinigame& game, Between path) {
    std::string scratch = std::filesystem::temp_directory_path() / "zibbo-minigame-XXXXXX";
    ASSERT_TRUE(mkdtemp(scratch.data()));
    const std::filesystem::path folder = scratch;
    const auto play = [&] {
        Visit visit(game, path, folder / "data");
        const Standing standing = visit.PlayFirstRun();
        std::ofstream(folder / "standing") << standing.carelessMeasure << '\n' << standing.books;
    };
    const auto comeBack = [&] {
        Standing before;
        std::ifstream kept(folder / "standing");
        kept >> before.carelessMeasure >> std::ws;
        std::getline(kept, before.books);
        Visit(game, path, folder / "data").PlayAfterRestart(before);
    };
    EXPECT_TRUE(SucceedsInNewProcess(play) && (path != Restart || SucceedsInNewProcess(comeBack)));
    std::filesystem::remove_all(folder);
}

bool ListMinigame(MinigamePlayer player) {
    Listed().push_back(std::move(player));
    return true;
}

const std::vector<MinigamePlayer>& ListedMinigames() {
    return Listed();
}

void Thumb::HoldAt(Vec2 point) {
    std::exchange(thumb.isDown, true) ? InputFeed::Move(0, point) : InputFeed::Press(0, point);
}

void Thumb::Hold(std::string_view target) {
    if (!thumb.isDown) {
        HoldAt(Hands::Aim(target));
        thumb.control = target;
    } else if (thumb.control != target) {
        Lift();
    }
}

void Thumb::Tap(Vec2 point) {
    HoldAt(point);
    thumb.isTapping = true;
}

void Thumb::Lift() {
    if (std::exchange(thumb, {}).isDown) {
        InputFeed::Release(0);
    }
}

}  // namespace zibbo
