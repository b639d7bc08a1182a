/*
 * Plays the arcade games through a playtest session and checks their scores, lives and states,
 * then registers games for the tests that play whole rounds. A test first opens its scene, which
 * brings the game through its intro and countdown into play. From there it acts through session
 * commands, signals or bots, and reads results by signal queries. Each test ends by checking that
 * the session logged no errors.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "minigames/arcade/daduze/SignalsFlappyMonster.h"
#include "minigames/frame/SignalsMinigame.h"
#include "playtest/Session.h"
#include "support/ArcadeBots.h"

namespace zibbo {
namespace {

using enum MinigameFlowState;

class ArcadeGames : public testing::Test {
protected:
    void Open(const std::string& scene) {
        session.emplace(playtest::Options{.dataDir = folder, .scene = scene});
        session->Run("answered");
        session->Run("monster Momo");
        session->Run("until scene " + scene);
        // The countdown may only be started once the intro is up. A failed assertion here leaves
        // just this helper, and the test goes on.
        ASSERT_TRUE(Reaches(INIT_WITH_TEXT));
        SignalsMinigame::OnChangeState(START_COUNT_DOWN);
        ASSERT_TRUE(Reaches(PLAING));
    }

    static int Lives() {
        int lives = 0;
        // The answer arrives in the callback before the query returns, so the local can be
        // returned directly. With nobody answering it stays 0.
        SignalsMinigame::QueryLife([&](int answer) { lives = answer; });
        return lives;
    }

    void Wait(float seconds) { session->Run("wait " + std::to_string(seconds)); }

    bool Reaches(MinigameFlowState wanted) {
        // At most 300 waits of 0.1, so about 30 seconds of play; the last comparison reports
        // whether the state came.
        for (int tries = 0; tries < 300 && State() != wanted; ++tries) {
            Wait(0.1F);
        }
        return State() == wanted;
    }

    static MinigameFlowState State() {
        MinigameFlowState state = NONE;
        SignalsMinigame::QueryState([&](MinigameFlowState answer) { state = answer; });
        return state;
    }

    static int Score() {
        int score = 0;
        SignalsMinigame::QueryPoins([&](int answer) { score = answer; });
        return score;
    }

    void Steer(const std::function<void()>& player, float seconds) {
        // Also stops as soon as the game leaves play, so a bot doesn't steer an ended round. The
        // thumb is lifted either way, or its touch would last into the next step.
        for (const double end = Time::Now() + seconds; Time::Now() < end && State() == PLAING;) {
            player();
            FrameLoop::Step();
        }
        Thumb::Lift();
    }

    /// The pads that light up before it is the player's turn.
    std::vector<std::string> Watch() {
        std::vector<std::string> seen;
        std::string last;
        for (int tries = 0; tries < 200 && !Scenes::Find("YourTurn"); ++tries) {
            const std::string lit = LitPad();
            // Records a pad only when the reading changes. Readings of none, up, up, none, up give
            // up twice; the same pad lit again is noticed only if a reading between finds none
            // lit.
            if (std::exchange(last, lit) != lit && !lit.empty()) {
                seen.push_back(lit);
            }
            Wait(0.1F);
        }
        return seen;
    }

    void Tap(const std::vector<std::string>& pads) {
        for (const std::string& pad : pads) {
            session->Run("tap " + pad);
            Wait(0.4F);
        }
    }

    void TearDown() override {
        // Errors are read while the session still exists, and the folder goes only after the
        // session that uses it.
        EXPECT_TRUE(session->Run("errors")["errors"].Items().empty());
        session.reset();
        std::filesystem::remove_all(folder);
    }

    // The process id keeps test processes that run side by side out of each other's data.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zibbo-arcade-" + std::to_string(getpid()));
    std::optional<playtest::Session> session;
};

TEST_F(ArcadeGames, EveryGapCanBeFlownThroughAlsoAtTheWidestSpread) {
    Open("SceneDaduzeVadizoz");
    // Starts the flight at 100 points, where the gaps are spread widest. The 118 expected below
    // therefore means at least 18 points earned in the minute.
    SignalsMinigame::OnAddPoins(100);
    Steer(FlyToTheGap, 60);
    EXPECT_EQ(State(), PLAING);
    EXPECT_GE(Score(), 118);
}

TEST_F(ArcadeGames, TwoHitsAtOnceStillLeaveTheSecondChance) {
    Open("SceneDaduzeVadizoz");
    // Both hits arrive without a frame between them, so the second comes before the game could
    // move on from the first.
    SignalsFlappyMonster::OnCollisionObstacle();
    SignalsFlappyMonster::OnCollisionObstacle();
    Wait(3);
    EXPECT_EQ(State(), END_GAME_WITH_OPPORTUNITY);
    EXPECT_EQ(Score(), 0);
}

TEST_F(ArcadeGames, TheDanceGrowsOnceAndTheFifthWinInARowCountsDouble) {
    Open("SceneMonsterDance");
    for (const std::size_t length : {2U, 2U, 2U, 2U, 4U}) {
        const std::vector<std::string> sequence = Watch();
        ASSERT_EQ(sequence.size(), length);
        Tap(sequence);
    }
    const std::vector<std::string> sequence = Watch();
    // Four wins at 1 point and the fifth at 2 make 6.
    EXPECT_EQ(Score(), 6);

    // Picks a pad that is surely not the first of the sequence. The miss has the same sequence
    // shown again and breaks the row of wins, so solving it adds just 1.
    Tap({sequence.at(0) == "PadUp" ? "PadDown" : "PadUp"});
    ASSERT_EQ(Watch(), sequence);
    Tap(sequence);
    Watch();
    EXPECT_EQ(Score(), 7);
}

TEST_F(ArcadeGames, TheDanceStopsWithTheLastLife) {
    Open("SceneMonsterDance");
    SignalsMinigame::OnAddLife(-2);
    Watch();
    ASSERT_TRUE(Reaches(END_GAME_WITH_OPPORTUNITY));
    Wait(8);
    // The flag includes inactive nodes in the search, as the sign is expected to exist but be
    // switched off.
    EXPECT_FALSE(Scenes::Find("YourTurn", true)->IsActiveSelf());
}

TEST_F(ArcadeGames, APauseInsideAGateDoesNotScoreItAgain) {
    Open("SceneDaduzeVadizoz");
    while (Score() == 0 && State() == PLAING) {
        FlyToTheGap();
        FrameLoop::Step();
    }
    Thumb::Lift();
    // The pause falls right after the first point, while the monster is still in the gate, so
    // resuming could trigger the same gate again.
    SignalsMinigame::OnChangeState(PAUSE);
    Wait(1);
    SignalsMinigame::OnChangeState(PLAING);
    Wait(0.5F);
    EXPECT_EQ(Score(), 1);
}

TEST_F(ArcadeGames, ADashGoesTheWayTheMonsterFacesAndOnceACooldown) {
    Open("SceneFallingItems");
    const Ref<Node> player = Scenes::FindWithTag("Player");
    // The start is read just before the tap, so steps made earlier with btnLeft don't count. Tap
    // waits 0.4 seconds, which puts the second dash inside the cooldown.
    const auto dash = [&] {
        const float from = player->Position().x;
        Tap({"btnDash"});
        return player->Position().x - from;
    };
    EXPECT_NEAR(dash(), 3.4, 0.5);
    EXPECT_EQ(dash(), 0);
    Wait(1);
    Tap({"btnLeft"});
    EXPECT_NEAR(dash(), -3.4, 0.5);
}

TEST_F(ArcadeGames, ACaughtHeartGivesALifeBack) {
    Open("SceneFallingItems");
    const auto drop = [&](const std::string& item) {
        const Ref<Node> copy = AssetRef<Node>("arcade/falling/" + item).Instantiate();
        // Dropped one unit above the player, so it is caught within the short wait. Lives go from
        // 5 to 4 and back, and a further heart doesn't lift them above 5.
        copy->SetPosition(Scenes::FindWithTag("Player")->Position() + Vec3(0, 1, 0));
        Wait(0.2F);
        return Lives();
    };
    EXPECT_EQ(drop("hazard"), 4);
    EXPECT_EQ(drop("life"), 5);
    EXPECT_EQ(drop("life"), 5);
    EXPECT_EQ(Score(), 0);
}

// The variable exists only so that the registration runs as a static initialiser, before the tests
// are listed.
[[maybe_unused]] const bool rocketListed =
    ListMinigame([] { return PlayedMinigame{.scene = "SceneDaduzeVadizoz", .steer = FlyToTheGap}; });

[[maybe_unused]] const bool danceListed = ListMinigame([] {
    // The bot keeps its progress between steps, so the steering function shares ownership of it.
    // Each call of the outer function makes a new bot, and no round inherits another's progress.
    const auto bot = std::make_shared<DanceBot>();
    return PlayedMinigame{.scene = "SceneMonsterDance", .steer = [bot] { bot->Play(); }, .steerSeconds = 30};
});

// The forerunners of the rocket flight and the dance save a score of 0.
[[maybe_unused]] const bool olderRocketListed = ListMinigame([] {
    // As the saved score says nothing here, the round is judged by the seconds spent in play.
    return PlayedMinigame{.scene = "FlappyBirds",
                          .steer = TapToTheGap,
                          .isOlder = true,
                          .isOpenedByName = true,
                          .measure = Measure::SecondsInPlay};
});

// Judged by the points counted during play, for the same reason.
[[maybe_unused]] const bool olderDanceListed = ListMinigame([] {
    const auto bot = std::make_shared<DanceBot>();
    return PlayedMinigame{.scene = "ColorPatternScene",
                          .steer = [bot] { bot->Play(); },
                          .steerSeconds = 30,
                          .isOlder = true,
                          .isOpenedByName = true,
                          .measure = Measure::PointsCounted};
});

}  // namespace
}  // namespace zibbo
