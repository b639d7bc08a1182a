/*
 * Drives the hill car in the game's world without its scene and checks the ground, fuel, points,
 * flips and the end of a run. DriveWell picks a pedal from the slope ahead and the car's tilt,
 * while Hold and Toss bring about one chosen situation. Listeners added in SetUp count obstacle
 * hits in bumps and note the end in isOver. The static gameStarted outlives a test, so SetUp
 * clears it before the world is built.
 */
#include "engine/physics/Physics.h"
#include "minigames/arcade/hill/HillClimbManager.h"
#include "minigames/arcade/hill/car/DriveCar.h"
#include "minigames/arcade/hill/track/CollectFuel.h"
#include "minigames/arcade/hill/track/PlatformController.h"
#include "minigames/frame/EndingSignals.h"
#include "support/CoreTest.h"
#include "support/PlayedMinigame.h"

namespace zibbo {

namespace {

constexpr double FRAME = 1 / 60.0;

std::optional<RayHit> GroundAt(float x) {
    // The ray covers heights from 50 down to -50 and gives an empty result where there is no
    // ground.
    return Physics::Raycast({x, 50}, {0, -1}, 100, {Layer::Ground});
}

/// Gas on the ground; in the air, whichever pedal lines the car up with the slope ahead.
void DriveWell() {
    const Ref<DriveCar> car = Scenes::Find<DriveCar>();
    const std::optional<RayHit> ahead = GroundAt(car->node->Position().x + 3);
    // The normal of level ground points to 90 degrees, so taking 90 away leaves the slope. With no
    // ground ahead the car is compared with level.
    const float noseUp = DeltaAngle(ahead ? AngleOf(ahead->normal) - 90 : 0, car->node->Angle());
    // Gas lifts the nose in the air and the brake lowers it. Between -15 and 30 degrees neither is
    // pressed, which keeps the car from being rocked to and fro.
    if (car->isGrounded || noseUp < -15) {
        Thumb::Hold("btnGas");
    } else if (noseUp > 30 && car->Pedal() >= 0 && !car->node->Find("BackWheel")->Get<Collider>()->IsTouching()) {
        Thumb::Hold("btnBrake");
    } else {
        Thumb::Lift();
    }
}

/// The game's own world with no frame around it.
class HillClimb : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Random::Seed(1);
        Screen::SetOrientation(Orientation::Landscape);
        HillClimbManager::gameStarted = false;
        const Ref<Node> world = Build(R"(
- use: hill/world
  name: World
  children: [{name: Score, Text: }]
  with:
    Monster: {MonsterTemplateGraficInicilicer: remove}
    Car: {SpookyPointer: {scoreText: Score}}
)");
        car = world->GetInChildren<DriveCar>();
        tank = car->node->Get<FuelController>();
        score = car->node->Get<SpookyPointer>();
        EndingSignals::onGameOver.Add(car.Get(), [this] { isOver = true; });
        EndingSignals::onCollideObstacle.Add(car.Get(), [this](const Ref<Node>&) { ++bumps; });
        FrameLoop::Run(1);
    }

    void TearDown() override {
        // A failed ASSERT can leave a test with a pedal still held, so the touch is lifted before
        // the next one.
        Thumb::Lift();
        CoreTest::TearDown();
    }

    float X() const { return car->node->Position().x; }

    static void Hold(std::string_view pedal, double seconds) {
        Thumb::Hold(pedal);
        FrameLoop::Run(seconds);
        Thumb::Lift();
        FrameLoop::Run(2 * FRAME);
    }

    void Toss(float upward) const {
        // All bodies of the car get the same velocity, so its parts rise together instead of
        // dragging on one another.
        for (const Ref<Rigidbody>& body : car->node->GetAllInChildren<Rigidbody>()) {
            body->SetVelocity({0, upward});
        }
    }

    Ref<DriveCar> car;
    Ref<FuelController> tank;
    Ref<SpookyPointer> score;
    bool isOver = false;
    int bumps = 0;
};

TEST_F(HillClimb, TheCarDrivesTwoThousandUnitsWithoutAGapInTheHills) {
    int cans = 0;
    for (int frame = 0; frame < 60 * 400 && X() < 2010; ++frame) {
        DriveWell();
        FrameLoop::Run(FRAME);
        // Reading the flag also clears it, so a can is counted once and not again in the next
        // frame.
        cans += std::exchange(tank->startFilling, false) ? 1 : 0;
        // Setting the fuel every frame keeps the drive from ending on an empty tank, as this test
        // is about the track.
        tank->currentFuelAmount = 50;
        const std::optional<RayHit> ahead = GroundAt(X() + 20);
        // Two rays 0.2 units apart may differ by at most 0.5 in height, which catches a step where
        // pieces join. The ray 7 units behind the car catches ground that is removed too early.
        const std::optional<RayHit> further = GroundAt(X() + 20.2F);
        ASSERT_TRUE(ahead && further && GroundAt(X() - 7)) << "at " << X();
        ASSERT_NEAR(ahead->point.y, further->point.y, 0.5) << "a step at " << X();
    }
    EXPECT_GT(X(), 2000);
    EXPECT_NEAR(score->Points(), 801, 1);
    EXPECT_GE(cans, 15);
    EXPECT_EQ(Scenes::FindAll<SpookyHill::PlatformController>().size(), 2);
}

TEST_F(HillClimb, FuelWaitsForTheFirstTouchAndACanPutsSomeBack) {
    FrameLoop::Run(3);
    EXPECT_EQ(tank->currentFuelAmount, 100);
    EXPECT_TRUE(IsShown("GasHint"));

    tank->currentFuelAmount = 50;
    for (int frame = 0; frame < 60 * 15 && !tank->startFilling; ++frame) {
        DriveWell();
        FrameLoop::Run(FRAME);
    }
    Thumb::Lift();
    const float before = tank->currentFuelAmount;
    FrameLoop::Run(1);
    // The drive started at 50, so it must have burnt more than 5 before the can. The refill then
    // has to outrun the drain by over 20 in a second.
    EXPECT_LT(before, 45);
    EXPECT_GT(tank->currentFuelAmount, before + 20);
    EXPECT_FALSE(tank->startFilling || isOver || IsShown("GasHint"));

    // No pedal is held here, yet the tank has to run dry within the 25 seconds.
    FrameLoop::Run(25);
    EXPECT_TRUE(isOver);
}

TEST_F(HillClimb, ATurnInTheAirPaysAndAStoppedCarScoresNoMore) {
    Toss(13.2F);
    // The car gets clear of the ground before the gas is pressed, so the pedal turns it over
    // instead of driving it on.
    FrameLoop::Run(0.15);
    Hold("btnGas", 1.65);
    EXPECT_EQ(score->additionalScore, 25);
    EXPECT_EQ(Scenes::Find("FlipText")->Get<Text>()->text, "Back flip 25!!");
    FrameLoop::Run(2);
    Hold("btnGas", 2);
    EXPECT_EQ(bumps, 0);

    const int points = score->totalPoints;
    car->Stop();
    // The car is pushed on at 80 after Stop, so distance is still covered and must add no points.
    car->node->Get<Rigidbody>()->SetVelocityX(80);
    FrameLoop::Run(2);
    EXPECT_GT(points, 25);
    EXPECT_EQ(score->totalPoints, points);
}

TEST_F(HillClimb, LandingOnTheHeadEndsTheRunOnce) {
    Toss(9.6F);
    FrameLoop::Run(0.15);
    Hold("btnBrake", 0.8);
    FrameLoop::Run(1);
    // A second after the brake is let go the hit is not yet reported. Four seconds later it has
    // been, and exactly once although the car still lies there.
    EXPECT_EQ(bumps, 0) << "the tumble is shown first";
    FrameLoop::Run(4);
    EXPECT_EQ(bumps, 1);
    EXPECT_EQ(score->additionalScore, 0);
}

TEST_F(HillClimb, TheOtherSuppliersLayPiecesInTurnAndDropCansByTheClock) {
    const Ref<Node> supply = Build(R"(
- name: Supply
  SpookyHill.PlatformsSpawner: {platforms: ["template:hill/cave/piece"], platformsParent: ., cam: Eye}
  SpookyHill.PlatformBuilder: {spriteShapeController: First, fuel: "template:hill/can", time: 2, distanceY: 1}
  children:
    - {name: Eye, position: [-100, 0], Camera: }
    - {use: hill/cave/piece, name: First, SpookyHill.PlatformController: {destroyByCameraLimits: true}}
)");
    const auto pieces = [&] { return supply->GetAllInChildren<SpookyHill::PlatformController>(); };
    // With a time of 2, one can drops within 2.5 seconds and a second is not due before 4.
    FrameLoop::Run(2.5);
    ASSERT_EQ(pieces().size(), 2);
    EXPECT_NEAR(pieces()[1]->node->Position().x, 210.3, 0.01);
    EXPECT_EQ(Scenes::FindAll<CollectFuel>().size(), 2) << "the track's own, and one dropped";

    for (const float x : {100.0F, 300.0F}) {
        supply->Find("Eye")->SetPosition(Vec2(x, 0));
        FrameLoop::Run(0.1);
    }
    // There were two pieces, and First is gone, so three now means that at least two more were
    // laid as the eye moved to 300.
    EXPECT_EQ(pieces().size(), 3);
    EXPECT_FALSE(supply->Find("First"));
}

// The first touch starts the run, and from then on the tank drains by itself.
void StandStill() {
    if (!HillClimbManager::gameStarted) {
        Thumb::Tap(Screen::Size() / 2.0F);
    }
}

[[maybe_unused]] const bool listed = ListMinigame([] {
    return PlayedMinigame{.scene = "SceneSpookyHill", .steer = DriveWell, .blunder = StandStill, .isOlder = true};
});

}  // namespace

}  // namespace zibbo
