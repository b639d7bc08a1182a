/*
 * Tests the sky run with timed touches, and its whole track with a bot that looks ahead by casting
 * rays. Touch holds and lets go while it records the height gained, and Meet drops a thing right
 * onto the runner. Either ending signal sets isOver, which tells the tests that the run is lost.
 * The run begins with a first touch, so a test that needs a moving runner has to spend one on
 * that.
 */
#include "minigames/frame/EndingSignals.h"
#include "minigames/platform/remake/InfiniteRunnerRemakePlayerController.h"
#include "support/CoreTest.h"
#include "support/PlayedMinigame.h"

namespace zibbo {

namespace {

using Runner = InfiniteRunnerRemakePlayerController;

constexpr double FRAME = 1 / 60.0;
constexpr Vec2 OPEN_SKY{600, 200};

/// Jumps shortly before a gap or a hazard on the ground, up to `sloppiness` seconds early or late.
struct HopBot {
    float sloppiness = 0;
    float error = 0;
    int held = 0;

    void Play() {
        const Ref<Node> player = Scenes::FindWithTag("Player");
        // A press is held for 16 frames, about 0.27 s, and nothing new is decided until it is let
        // go.
        if (held > 0) {
            if (--held == 0) {
                Thumb::Lift();
            }
            return;
        }
        const Vec2 feet = player->Position();
        const Vec2 speed = player->Get<Rigidbody>()->Velocity();
        const auto isGapAt = [&](float x) { return !Physics::Raycast({x, 0}, {0, -1}, 10, {Layer::Ground}); };
        const bool isGrounded = player->Get<InfiniteRunnerRemakeJumpController>()->IsGrounded();
        // A hazard is looked for 0.42 s ahead and a gap 0.18 s ahead, both as distances at the
        // present speed: at speed 10 that is 4.2 and 1.8 units. A positive error stretches both,
        // so the jump comes early.
        const bool seesHazard =
            Physics::Raycast(feet + Vec2(0, 0.4F), {1, 0}, speed.x * (0.42F + error), {Layer::Obstacle}).has_value();
        const bool seesGap = isGapAt(feet.x + speed.x * (0.18F + error));
        // The jump in the air is kept for a fall that has sunk below -3.2 with no ground beneath
        // it.
        const bool isFallingShort = speed.y < 0 && feet.y < -3.2F && isGapAt(feet.x + speed.x * error);
        // A speed of 0 means that the run has not begun, and then a touch starts it.
        if (speed.x == 0 || (isGrounded ? seesHazard || seesGap : isFallingShort)) {
            Thumb::HoldAt(OPEN_SKY);
            held = 16;
            error = sloppiness * (Random::Fraction() - Random::Fraction());
        }
    }
};

/// The game's own world with no frame around it.
class SkyRun : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Random::Seed(1);
        Screen::SetOrientation(Orientation::Landscape);
        runner = Build(R"(
- use: skyrun/world
  name: World
  children: [{name: Score, Text: }]
  with:
    Monster: {MonsterTemplateGraficInicilicer: remove}
    LastCake: {active: false}
    Player: {InfiniteRunnerRemakePointer: {scoreText: Score}, InfiniteRunnerRemakePlayerController: {pointsGO: Score}}
)")
                     ->GetInChildren<Runner>();
        EndingSignals::onGameOver.Add(runner.Get(), [this] { isOver = true; });
        EndingSignals::onCollideObstacle.Add(runner.Get(), [this](const Ref<Node>&) { isOver = true; });
        FrameLoop::Run(0.5);
    }

    void TearDown() override {
        // The thumb is lifted before the world goes, so a touch held at the end of one test does
        // not reach the next.
        Thumb::Lift();
        CoreTest::TearDown();
    }

    /// Holds, lets go and waits. Answers the greatest height gained.
    float Touch(double holding, double waiting, Vec2 point = OPEN_SKY) {
        const float start = runner->node->Position().y;
        float top = start;
        for (int frame = 0; frame * FRAME < holding + waiting; ++frame) {
            (frame * FRAME < holding) ? Thumb::HoldAt(point) : Thumb::Lift();
            FrameLoop::Run(FRAME);
            top = std::max(top, runner->node->Position().y);
        }
        return top - start;
    }

    Ref<Node> Meet(const std::string& key) {
        const Ref<Node> thing = Build("- {use: skyrun/" + key + "}");
        // Placed on the runner itself, the thing is touched at once and the 0.1 s is enough for
        // its effect.
        thing->SetPosition(runner->node->Position());
        FrameLoop::Run(0.1);
        return thing;
    }

    Ref<Runner> runner;
    bool isOver = false;
};

TEST_F(SkyRun, TheFirstTapOnlyStartsAndHoldingJumpsHigherAndTheAirGivesOneMore) {
    EXPECT_LT(Touch(0.05, 0.1), 0.1);
    EXPECT_GT(runner->Metres(), 0);
    const float tapped = Touch(0.05, 0.7);
    EXPECT_GT(tapped, 1.5);
    EXPECT_GT(Touch(0.5, 0.6), 2 * tapped);

    // The first of these touches leaves the ground and the second is the extra jump in the air.
    // The third finds no jump left and gains less than 0.1.
    Touch(0.05, 0.3);
    EXPECT_GT(Touch(0.05, 0.3), 1.5);
    EXPECT_LT(Touch(0.05, 0.1), 0.1);
}

TEST_F(SkyRun, AShieldTakesOneObstacleAndInvulnerabilityEarnsMetresUntilItEnds) {
    runner->OneMoreTouch();
    EXPECT_FALSE(Meet("burr"));

    runner->Invulnerability();
    // The shield was used up together with its burr, whereas this burr stays and pays 10. Eight
    // seconds later the protection has run out, and the next burr ends the run.
    const Ref<Node> passed = Meet("burr");
    EXPECT_TRUE(passed);
    EXPECT_EQ(runner->points->points(), 10);
    FrameLoop::Run(8);
    EXPECT_FALSE(isOver);

    Meet("burr");
    EXPECT_TRUE(isOver);
}

TEST_F(SkyRun, TenTreatsOfferAPowerUpWhoseButtonIsNoGameTouch) {
    for (int treat = 0; treat < 10; ++treat) {
        EXPECT_FALSE(runner->isChoosingPU);
        EXPECT_FALSE(Meet("treat"));
    }
    FrameLoop::Run(1.5);
    ASSERT_TRUE(runner->isChoosingPU);
    // This point is on the button. The choice is made, and the opening text still shows, so the
    // same touch did not also start the run.
    Touch(0.05, 0.1, {90, 390});
    EXPECT_FALSE(runner->isChoosingPU);
    EXPECT_TRUE(runner->showInitialtext);
}

TEST_F(SkyRun, TheTrackCanBeRunAtEverySpeedAndTheBatComesDownSafely) {
    HopBot bot;
    for (int frame = 1; frame < 60 * 170 && !isOver; ++frame) {
        // The bat is called every 40 s, which makes four times within the 170 s.
        if (frame % (60 * 40) == 0) {
            runner->BatMethod();
        }
        bot.Play();
        FrameLoop::Run(FRAME);
    }
    EXPECT_FALSE(isOver) << "at " << runner->Metres();
    EXPECT_GT(runner->Metres(), 900);
    EXPECT_LT(Scenes::Find("World/Platforms")->ChildCount(), 7) << "what is left behind goes";
}

[[maybe_unused]] const bool listed = ListMinigame([] {
    const auto bot = std::make_shared<HopBot>();
    // It sets off and never jumps.
    const auto setOff = [] {
        // The opening text goes with the first touch, so this taps until the run begins and then
        // leaves the runner alone.
        if (Scenes::Find<Runner>()->showInitialtext) {
            Thumb::Tap(OPEN_SKY);
        }
    };
    return PlayedMinigame{
        .scene = "InfiniteRunnerRemakeScene", .steer = [bot] { bot->Play(); }, .blunder = setOff, .isOlder = true};
});

}  // namespace

}  // namespace zibbo
