#include "support/PlayedMinigame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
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

constexpr auto MONSTER = "Bobo";
constexpr float LONGEST_LOSING = 240;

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

/// One start of the game, up to the lobby.
class Visit {
public:
    Visit(PlayedMinigame played, const std::filesystem::path& folder)
        : game(std::move(played)), session({.dataDir = folder, .seed = Seed()}) {}

    void PlayTwoRuns() {
        Do({"answered", "set first_game 1", fmt::format("monster {} dragon", MONSTER)});
        OpenLobby();
        SignalsMinigame::_OnUpdateMinigameFlowData.Add(this,
                                                       [this](const MinigameFlowData& run) { runs.push_back(run); });
        coins = Settings::GetInt("MONSTER_COIN");
        Do({"tap btnPlay", "wait 1", "reveal " + game.scene, "wait 0.5", "tap " + game.scene});

        StartRun();
        Play(game.steer, 1);
        PauseAndResume();
        Play(game.steer, game.steerSeconds);
        Shoot("play");
        Lose(true);
        Do({"tap btnRetry", "until gone btnRetry"});

        StartRun();
        Lose(false);
        Require(runs[0].Points > 2 * runs[1].Points,
                fmt::format("{} steered is well above {}", runs[0].Points, runs[1].Points));
        Require(runs[0].TotalMonsterCoins > 0, "a good run earns coins");
        Do({"tap btnHome", "until scene SceneMonstersLobby", "wait 1"});
        Require(Screen::IsPortrait() && Time::Scale() == 1, "the lobby is upright and running");
        Require(MonsterSaverrr::tr()->GetInChildren<Animator>().Get() == nullptr, "no monster is left parked");
        ExpectBooksToAgree();
    }

    void OpenLobby() {
        Do({"scene SceneMonstersLobby", "until scene SceneMonstersLobby", "wait 3"});
        // The daily gift may open by itself.
        if (Eyes::FindShown("btnClose")) {
            Do({"tap btnClose", "wait 0.5"});
        }
        Do({"expect balance MONSTER_COIN cached"});
    }

    /// All that the runs have left behind.
    std::string Standing() const {
        const MonsterInfo monster = MonsterSaverrr::GetMonsterInfoByName(MONSTER, true);
        return fmt::format("level {} and {}, best {}, {} coins", monster.level, monster.experience,
                           GameManager::GetMaxPoinInLevel(game.scene), Settings::GetInt("MONSTER_COIN"));
    }

private:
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
            session.Run(fmt::format("shot {}/{}-{}-{}.png", folder, game.scene, runs.size(), moment));
        }
    }

    static bool IsInPlay() { return static_cast<bool>(Eyes::FindShown("btnPause")); }

    /// Sits through any advert on the way.
    void WaitFor(const std::string& target) {
        for (int tries = 0; tries < 60 && (!Eyes::FindShown(target) || Eyes::IsLoading()); ++tries) {
            Do({"wait 0.25"});
            if (Eyes::FindShown("AdvertClose")) {
                Do({"wait 5.5"});
            }
            if (Eyes::FindShown("AdvertClose")) {
                Do({"tap AdvertClose"});
            }
        }
        Do({"wait 0.5", "expect shown " + target, "expect fits"});
    }

    void StartRun() {
        WaitFor("Intro/btnPlay");
        Shoot("intro");
        Do({"expect scene " + game.scene, "tap Intro/btnPlay", "wait 3.55", "until shown btnPause 1"});
    }

    void Play(const std::function<void()>& player, float seconds) {
        const Ref<Node> pauseButton = Eyes::Find("btnPause");
        for (const double end = Time::Real() + seconds; Time::Real() < end && pauseButton->IsActive();) {
            if (thumb.isTapping) {
                Thumb::Lift();
            } else if (player) {
                player();
            }
            FrameLoop::Step();
        }
        Thumb::Lift();
        FrameLoop::Step();
    }

    void PauseAndResume() {
        Do({"tap btnPause", "wait 0.5", "expect fits"});
        Shoot("pause");
        // Longer than any game lasts with nobody steering.
        Do({"wait 20", "tap btnLeave", "wait 0.5", "expect fits", "tap Leave/btnCancel", "wait 0.1",
            "tap btnContinue"});
        Require(IsInPlay(), "play goes on after a pause");
    }

    void Lose(bool takeSecondChance) {
        const std::size_t earlierRuns = runs.size();
        Play(game.blunder, LONGEST_LOSING);
        Require(!IsInPlay(), "the run ends");
        if (!Scenes::Find<OlderFrame>()) {
            WaitFor("SecondChance");
            Shoot("second-chance");
            Do({takeSecondChance ? "tap SecondChance/btnConfirm" : "tap SecondChance/btnCancel"});
            if (takeSecondChance) {
                WaitFor("Reward");
                Do({"tap Reward/btnConfirm", "until shown btnPause 5"});
                Play(game.blunder, LONGEST_LOSING);
            }
        } else {
            Do({"until shown Cutout", "wait 0.5"});
            Shoot("iris");
        }
        Do({"until shown btnRetry", "wait 2.5", "expect fits"});
        Shoot("end");
        Require(runs.size() == earlierRuns + 1, "a run is saved once");
        coins += runs.back().TotalMonsterCoins;
        Do({fmt::format("expect text FinalScore {}", runs.back().Points),
            fmt::format("expect text EndPanel/Stats/CurrencyBar/uiCurrencyView/Coins {}", coins)});
        ExpectBooksToAgree();
        fmt::print("{}: {} points, {} coins, level {}\n", game.scene, runs.back().Points, runs.back().TotalMonsterCoins,
                   runs.back().FinalLevel);
    }

    void ExpectBooksToAgree() {
        Do({fmt::format("expect balance MONSTER_COIN {}", coins), "expect balance MONSTER_COIN cached"});
        Require(MonsterSaverrr::GetMonsterInfoByName(MONSTER, true).level == runs.back().FinalLevel,
                "the level is saved");
        Require(GameManager::GetMaxPoinInLevel(game.scene) == std::max(runs.front().Points, runs.back().Points),
                "the best score is kept");
    }

    PlayedMinigame game;
    Session session;
    std::vector<MinigameFlowData> runs;
    int coins = 0;
};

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

}  // namespace

void PlayWholeRound(const PlayedMinigame& game) {
    std::string scratch = std::filesystem::temp_directory_path() / "zibbo-minigame-XXXXXX";
    ASSERT_TRUE(mkdtemp(scratch.data()));
    const std::filesystem::path folder = scratch;
    const auto play = [&] {
        Visit visit(game, folder / "data");
        visit.PlayTwoRuns();
        std::ofstream(folder / "standing") << visit.Standing();
    };
    const auto comeBack = [&] {
        std::string before;
        std::getline(std::ifstream(folder / "standing"), before);
        Visit visit(game, folder / "data");
        visit.OpenLobby();
        Require(visit.Standing() == before, fmt::format("'{}' is '{}' after a restart", visit.Standing(), before));
    };
    EXPECT_TRUE(SucceedsInNewProcess(play) && SucceedsInNewProcess(comeBack));
    std::filesystem::remove_all(folder);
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
