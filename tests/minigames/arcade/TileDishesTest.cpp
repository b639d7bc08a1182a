#include "minigames/arcade/dishes/TileDishes_LevelController.h"
#include "minigames/arcade/dishes/TileDishes_PlateMovement.h"
#include "playtest/Session.h"
#include "support/EngineTest.h"
#include "support/PlayedMinigame.h"

namespace zibbo {

namespace {

using Waiter = TileDishes_PlayerController;

constexpr Vec2 MIDDLE{480, 300};

/// The first touch starts the countdown; after that the monster stands still.
void StartAndStand() {
    if (Scenes::Find<Waiter>()->showInitialText) {
        Thumb::Tap(MIDDLE);
    }
}

/// Walks until the top of the tower is under the lowest dish. It notices a dish about `reaction` seconds after the one
/// before has gone, and stops up to `sloppiness` units off.
struct WaiterBot {
    float reaction = 0;
    float sloppiness = 0;
    Ref<Node> target;
    double noticeAt = 0;
    float error = 0;

    void Play() {
        const Ref<Waiter> waiter = Scenes::Find<Waiter>();
        if (waiter->showInitialText) {
            StartAndStand();
            return;
        }
        const Ref<Node> tray = waiter->handHolder->node;
        const Vec2 top = tray->Children().back()->Position();
        const auto& falling = waiter->spawner->node->Children();
        const auto next = std::ranges::find_if(falling, [&](const auto& dish) { return dish->Position().y > top.y; });
        if (next == falling.end()) {
            Thumb::Lift();
            return;
        }
        if (*next != target) {
            target = *next;
            noticeAt = Time::Real() + reaction * Random::Range(0.5F, 1.5F);
            error = sloppiness * (Random::Fraction() - Random::Fraction());
        }
        // A turn swings the tray over, so it goes on until it is level and turns back only when it is well past.
        const float gap = target->Position().x + error - (top.x + tray->Position().x) / 2;
        const bool isAhead = (gap > 0) == waiter->isRight;
        if (Time::Real() < noticeAt || std::abs(gap) < (isAhead ? 0.15F : 0.6F)) {
            Thumb::Lift();
        } else {
            Thumb::Hold(gap > 0 ? "btnRight/Button" : "btnLeft/Button");
        }
    }
};

/// The whole scene, just after its intro.
class TileDishes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        session.emplace(playtest::Options{.dataDir = folder / "data", .scene = "TileDishesScene"});
        Do({"answered", "monster Momo", "until scene TileDishesScene", "until shown Intro/btnPlay", "wait 1",
            "tap Intro/btnPlay", "wait 1"});
        waiter = Scenes::Find<Waiter>();
        spawner = waiter->spawner;
    }

    void TearDown() override {
        session.reset();
        EngineTest::TearDown();
    }

    void Do(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            session->Run(line);
        }
    }

    /// Play is on, but no dish comes and no time passes unless the test says so.
    void StartByHand() {
        Do({"tap 480 200", "wait 4.2"});
        spawner->pause = true;
    }

    /// Lets a dish go at that place, measured from the top of the tower.
    Ref<Node> Drop(Vec2 offset, const std::string& kind = "dish") {
        const Ref<Node> dish = Build("- {use: dishes/" + kind + "}");
        dish->SetPosition(Vec2(Tray()->Children().back()->Position()) + offset);
        dish->Get<Rigidbody>()->AddImpulse({0, -3});
        return dish;
    }

    void Catch(int dishes, const std::string& kind = "dish") {
        for (int dish = 0; dish < dishes; ++dish) {
            Drop({0, 0.8F}, kind);
            FrameLoop::Run(0.8);
        }
    }

    Ref<Node> Tray() const { return waiter->handHolder->node; }
    int Tower() const { return Tray()->ChildCount() - 1; }
    int Score() const { return waiter->points->points(); }

    std::optional<playtest::Session> session;
    Ref<Waiter> waiter;
    Ref<TileDishes_Spawner> spawner;
};

TEST_F(TileDishes, NothingFallsBeforeTheFirstTouchAndPausingIsNoSuchTouch) {
    Do({"tap btnPause", "wait 0.5", "expect gone Hints", "tap btnContinue", "wait 8", "expect shown Hints"});
    EXPECT_FALSE(spawner->inGame);

    Do({"tap btnLeft", "wait 1.5", "expect gone Hints", "expect text Controls/Count 2", "expect gone Timer", "wait 5.5",
        "expect shown Timer"});
    EXPECT_EQ(spawner->node->ChildCount(), 1);
}

TEST_F(TileDishes, TheTowerRidesThroughTurnsAndStaysOnTheScreen) {
    StartByHand();
    Catch(2);
    for (const std::string_view press : {"press btnLeft", "press btnRight", "press btnLeft"}) {
        Do({press, "wait 3", "release", "wait 0.1", "expect text Points/Score 2"});
        EXPECT_EQ(waiter->isRight, Tray()->Position().x > waiter->node->Position().x);
        EXPECT_NEAR(std::abs(Tray()->Position().x), 6.5, 0.5);
        EXPECT_NEAR(Tray()->Children().back()->LocalPosition().x, 0, 0.2);
    }
}

TEST_F(TileDishes, OnlyADishThatHadScoredCostsAPointWhenItBreaks) {
    StartByHand();
    Catch(2);
    // These two meet in the air, far from the tray.
    const Ref<Node> missed = Drop({-5, 0});
    Drop({-5, 0.8F})->Get<Rigidbody>()->AddImpulse({0, -2});
    FrameLoop::Run(0.3);
    EXPECT_EQ(Tower(), 2);
    FrameLoop::Run(2);
    EXPECT_FALSE(missed);
    EXPECT_EQ(Score(), 2);

    const Ref<Node> slipped = Drop({0, 0.8F});
    FrameLoop::Run(0.15);
    ASSERT_EQ(Tower(), 3);
    slipped->SetPosition(Vec2(5, -3.8F));
    FrameLoop::Run(1);
    EXPECT_EQ(Score(), 2);

    Tray()->Children().back()->Move(Vec2(4, 0));
    Do({"wait 2", "expect text Points/Score 1"});
}

TEST_F(TileDishes, AGoldenDishWinsTimeButNeverOverfillsTheTimer) {
    StartByHand();
    spawner->gameCurrentTimer = spawner->gameTimer - 8;
    Catch(1, "golden-dish");
    EXPECT_GT(spawner->gameCurrentTimer, spawner->gameTimer - 5);
    Catch(1, "golden-dish");
    EXPECT_EQ(spawner->gameCurrentTimer, spawner->gameTimer);
}

TEST_F(TileDishes, EachRowServesTheTowerAndTheEndlessModeSpeedsUpWithinItsLimits) {
    StartByHand();
    const TileDishes_Difficulty last = spawner->LastRow();
    Catch(spawner->neededPointsToLevelUp);
    EXPECT_EQ(Tower(), 0);
    EXPECT_EQ(spawner->level, 1);

    Catch(last.neededPointsToLevelUp - Score());
    EXPECT_EQ(Tower(), 0);
    Catch(waiter->neededDishesLastLevel - 1);
    EXPECT_EQ(spawner->fallSpeed, last.speedMultiply);
    Catch(1);
    EXPECT_EQ(Tower(), 0);
    EXPECT_GT(spawner->fallSpeed, last.speedMultiply);

    for (int dish = 0; dish < 500; ++dish) {
        waiter->CountEndlessDish();
    }
    EXPECT_GT(spawner->timeToSpawn, 1);
    EXPECT_LT(spawner->fallSpeed, 6);
    EXPECT_GT(spawner->extraTimeObjectSpawn, 0);
    EXPECT_EQ(spawner->normalObjectSpawn + spawner->extraTimeObjectSpawn, 100);
    EXPECT_LT(waiter->neededDishesLastLevel, 8) << "a tower fits on the screen";
}

[[maybe_unused]] const bool listed = ListMinigame([] {
    const auto bot = std::make_shared<WaiterBot>();
    // Standing in the middle, it would catch half a dozen by luck now and then.
    const auto hideInTheCorner = [] {
        Scenes::Find<Waiter>()->showInitialText ? StartAndStand() : Thumb::Hold("btnLeft/Button");
    };
    return PlayedMinigame{.scene = "TileDishesScene",
                          .steer = [bot] { bot->Play(); },
                          .steerSeconds = 45,
                          .blunder = hideInTheCorner,
                          .isOlder = true};
});

}  // namespace

}  // namespace zibbo
