/*
 * Plays penalty kicks in the game's world without its scene and checks shots, goals, the clock and
 * the obstacles of single layouts. Open builds the world and stores its ball, which the other
 * helpers and the tests then read, so it has to come first. Kick drags and releases the ball by
 * simulated touch, and FinishTurn steps frames until a new shot is allowed or the game is over.
 * The last block registers the scene for a played run with a KickBot.
 */
#include "minigames/arcade/penalty/PenaltyKickRules.h"
#include "minigames/arcade/penalty/obstacles/PenaltyKickDrakeFire.h"
#include "support/CoreTest.h"
#include "support/KickBot.h"

namespace zibbo {

namespace {

constexpr Vec2 GOOD_PULL{2, 1.2F};
constexpr Vec2 FEEBLE_PULL{0.2F, 0.2F};

/// The game's own world with no frame around it.
class Kicking : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // A fixed seed makes the random choices repeat from run to run.
        Random::Seed(1);
        Screen::SetOrientation(Orientation::Landscape);
    }

    /// With a layout, that is the only one.
    void Open(const std::string& layout = "") {
        // Some tests open several layouts in turn. The earlier ball's world goes at once, or a
        // later search by name or type could find the old nodes.
        if (ball) {
            DestroyImmediate(ball->instance);
            DestroyImmediate(ball->node->Parent());
        }
        ball = Build(R"(
- use: penalty/world
  name: World
  children: [{name: Score, Text: }]
  with:
    Monster: {MonsterTemplateGraficInicilicer: remove}
    Kicker: {PenaltyKick_Pointer: {scoreText: Score}}
    Ball: {PenaltyKickBallMovementDrag: {pointsGO: Score}}
)")
                   ->GetInChildren<PenaltyKickBallMovementDrag>();
        if (!layout.empty()) {
            // The list is replaced before a frame has run, so the one layout is in place when play
            // starts.
            ball->levelArray = std::make_shared<PenaltyKickLevelArray>();
            ball->levelArray->penaltyKickLevels = {{.levelPrefabs = {AssetRef<Node>(layout)}}};
        }
        FrameLoop::Run(0.1);
    }

    static void Kick(Vec2 pull) {
        // The touch begins at zero pull, reaches the full pull a frame later and lifts in a third,
        // as a real drag would.
        for (const Vec2& held : {Vec2(0), pull}) {
            KickBot::PullBall(held);
            FrameLoop::Step();
        }
        Thumb::Lift();
        FrameLoop::Step();
    }

    void FinishTurn() const {
        // The limit is 900 frames, 15 seconds at 60 a second, so a turn that never ends fails the
        // caller's checks instead of hanging the run.
        for (int frame = 0; frame < 60 * 15 && !ball->canShot && ball->inGame; ++frame) {
            FrameLoop::Step();
        }
        FrameLoop::Run(0.05);
    }

    void TakeTurn(Vec2 pull) const {
        Kick(pull);
        FinishTurn();
    }

    static int Goals() { return Scenes::Find<PenaltyKick_Pointer>()->points(); }

    Ref<PenaltyKickBallMovementDrag> ball;
};

TEST_F(Kicking, OnlyAPullBackwardsShootsAndEachComponentIsBounded) {
    Open();
    Kick({-1, 1});
    EXPECT_TRUE(ball->canShot);
    EXPECT_TRUE(IsShown("Reminder"));

    // An x of 0.05 is below minForce.x and is raised to it, while the y of 1 is within bounds and
    // passes through almost unchanged.
    Kick({0.05F, 1});
    EXPECT_FALSE(ball->canShot);
    EXPECT_EQ(ball->ballForce.x, ball->minForce.x);
    EXPECT_NEAR(ball->ballForce.y, 1, 0.01);
}

TEST_F(Kicking, ATouchDuringAShotIsAMissAndTheTimerWaitsForTheFirstGoal) {
    Open();
    const float fullTime = ball->currentTime;
    // The second pull comes while this shot is in the air and spoils it, so the two together give
    // no goal and the clock stays at its full time.
    Kick(GOOD_PULL);
    TakeTurn(GOOD_PULL);
    FrameLoop::Run(1);
    EXPECT_EQ(Goals(), 0);
    EXPECT_EQ(ball->currentTime, fullTime);

    TakeTurn(GOOD_PULL);
    FrameLoop::Run(1);
    EXPECT_EQ(Goals(), 1);
    EXPECT_EQ(ball->level, 1);
    // The scoring turn itself takes next to nothing off the clock; what shows is the one second
    // run after it.
    EXPECT_NEAR(ball->currentTime, fullTime - 1, 0.1);
}

TEST_F(Kicking, TheShotInTheAirDecidesWhenTimeRunsOut) {
    struct Case {
        std::string layout;
        Vec2 pull;
        int goals;
        bool goesOn;
    };
    // A good pull goes through the clock on the open pitch; the near goal has none.
    for (const Case& last :
         {Case{"open", GOOD_PULL, 2, true}, {"near", GOOD_PULL, 2, false}, {"open", FEEBLE_PULL, 1, false}}) {
        Open("penalty/layouts/" + last.layout);
        TakeTurn(GOOD_PULL);
        // The goal of the first turn has set the clock going, and 0.2 seconds run out while the
        // next shot flies. A total of 2 means that this shot still counted, 1 that it missed; the
        // game goes on just where the shot also took the clock.
        ball->currentTime = 0.2F;
        TakeTurn(last.pull);
        EXPECT_EQ(Goals(), last.goals) << last.layout;
        EXPECT_EQ(ball->inGame, last.goesOn) << last.layout;
    }
}

TEST_F(Kicking, EveryLayoutCanBeScoredAndLeavesNothingBehind) {
    for (const PenaltyKickLevel& row : Assets::Load<PenaltyKickLevelArray>("penalty/levels")->penaltyKickLevels) {
        for (const AssetRef<Node>& layout : row.levelPrefabs) {
            Open(layout.Key());
            KickBot bot;
            // The bot has 30 seconds for a layout and stops at its first goal. The second that
            // runs afterwards gives the layout time to clear away before the search for leftovers.
            for (int frame = 0; frame < 60 * 30 && Goals() == 0; ++frame) {
                bot.Play();
                FrameLoop::Step();
            }
            Thumb::Lift();
            FrameLoop::Run(1);
            EXPECT_EQ(Goals(), 1) << layout.Key();
            EXPECT_TRUE(Scenes::FindAllWithTag("Checkpoint").empty() && !IsShown("Layout")) << layout.Key();
        }
    }
}

TEST_F(Kicking, OneHitBreaksEveryCrateAndIsAMiss) {
    Open("penalty/layouts/crates");
    Kick({2, 0.5F});
    FrameLoop::Run(0.7);
    // A broken crate is known by its active Pieces child, and one shot must have broken all three.
    EXPECT_EQ(std::ranges::count_if(Scenes::FindAllWithTag("Obstacle"),
                                    [](const Ref<Node>& crate) { return crate->Find("Pieces")->IsActive(); }),
              3);
    FinishTurn();
    EXPECT_EQ(Goals(), 0);
}

TEST_F(Kicking, OnlyAHardShotShattersTheIce) {
    // The first pull is about 1.75 long and the second about 2.33. The weaker one has the larger
    // y, so height alone does not break the ice.
    for (const auto& [pull, shatters] : {std::pair{Vec2(0.9F, 1.5F), false}, {GOOD_PULL, true}}) {
        Open("penalty/layouts/ice");
        const Ref<Collider> ice = Scenes::Find("Ice")->Get<Collider>();
        Kick(pull);
        while (ball->instance) {
            FrameLoop::Step();
        }
        EXPECT_EQ(!ice->IsActiveAndEnabled(), shatters);
        EXPECT_EQ(Goals(), shatters ? 1 : 0);
        FinishTurn();
    }
}

TEST_F(Kicking, TheTwinMirrorsTheShotAndGoesWhenItLeavesTheView) {
    Open("penalty/layouts/twin");
    const Ref<Rigidbody> twin = Scenes::Find("Twin")->Get<Rigidbody>();
    Kick(ball->maxForce);
    const Vec2 shot = ball->node->Get<Rigidbody>()->Velocity();
    EXPECT_NEAR(twin->Velocity().x, -shot.x, 0.1);
    EXPECT_NEAR(twin->Velocity().y, shot.y, 0.3);
    twin->node->SetPosition({-10, 0, 0});
    FrameLoop::Run(0.1);
    // A Ref tests false once its object is destroyed, so this shows that the twin is gone and not
    // merely hidden.
    EXPECT_FALSE(twin);
}

TEST_F(Kicking, TheTrampolineThrowsOnlyOnce) {
    Open("penalty/layouts/trampoline");
    const Vec3 above = Scenes::Find("Trampoline")->Position() + Vec3(0, 1, 0);
    // Both drops start at rest one unit above the trampoline. After 0.8 seconds the ball is higher
    // than it started on the first drop and lower on the second.
    for (const bool isThrown : {true, false}) {
        ball->node->SetPosition(above);
        ball->node->Get<Rigidbody>()->SetVelocity({0, 0});
        FrameLoop::Run(0.8);
        EXPECT_EQ(ball->node->Position().y > above.y, isThrown);
    }
}

TEST_F(Kicking, TheDrakeBurnsOnlyWhileItsFlameIsSeen) {
    using enum PenaltyKickDrakeFire::State;
    Open("penalty/layouts/drake");
    const Ref<PenaltyKickDrakeFire> drake = Scenes::Find<PenaltyKickDrakeFire>();
    for (const auto state : {InitializingFire, Fire, Waiting, InitializingFire, Fire}) {
        // Steps until the state changes, whatever it was, then the 0.3 seconds below let the flame
        // appear or vanish. Listing Fire twice proves that the cycle repeats.
        for (const auto before = drake->state; drake->state == before;) {
            FrameLoop::Step();
        }
        FrameLoop::Run(0.3);
        EXPECT_EQ(drake->state, state);
        EXPECT_EQ(IsShown("Burn"), state == Fire);
    }
}

TEST(PenaltyKickRules, NoLayoutComesTwiceUntilAllHaveCome) {
    std::vector<int> played;
    // The same played list serves all three rounds. Four picks must give 0 to 3 once each in any
    // order, so the fifth pick has to start afresh.
    for (int round = 0; round < 3; ++round) {
        const auto pick = [&] { return PenaltyKickRules::PickLayout(4, played); };
        EXPECT_THAT((std::array{pick(), pick(), pick(), pick()}), testing::UnorderedElementsAre(0, 1, 2, 3));
    }
}

[[maybe_unused]] const bool listed = ListMinigame([] {
    const auto bot = std::make_shared<KickBot>();
    // The timer starts with the first goal, so a run with none would never end.
    const auto scoreOnce = [bot] {
        if (Scenes::Find<PenaltyKick_Pointer>()->points() == 0) {
            bot->Play();
        }
    };
    return PlayedMinigame{
        .scene = "PenaltyKickScene", .steer = [bot] { bot->Play(); }, .blunder = scoreOnce, .isOlder = true};
});

}  // namespace

}  // namespace zibbo
