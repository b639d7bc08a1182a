/*
 * Checks which collision and trigger events reach each side, using the helpers of `PhysicsScene`
 * to set up bodies and colliders. `Listen` gives a listener that adds what it is told to the text
 * `heard`, so a test compares the whole sequence and notices an event that is doubled or out of
 * order. Its `react` hook lets a test change the scene from inside an event.
 */
#include "engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using Contacts = PhysicsScene;

TEST_F(Contacts, ALandingIsToldToBothSidesEachFromItsOwnView) {
    const auto floor = Listen(Floor());
    const auto body = Body("Crate", {0, 2});
    const auto crate = Listen(body);
    FrameLoop::Run(2);
    EXPECT_NEAR(At(body).y, 0.5, SKIN);
    EXPECT_NEAR(crate->impact.normal.y, 1, 1e-3);
    EXPECT_NEAR(floor->impact.normal.y, -1, 1e-3);
    // The crate falls 1.5 units before it lands: the root of 2 * 9.81 * 1.5 is about 5.4,
    // downwards as the floor sees it.
    EXPECT_NEAR(floor->impact.relativeVelocity.y, -5.4, 0.3);
    EXPECT_TRUE(body->node->Get<Collider>()->IsTouching(Layer::Ground));
    EXPECT_FALSE(body->node->Get<Collider>()->IsTouching(Layer::Obstacle));

    // Neither turning round nor sleeping is leaving the floor.
    body->node->SetEulerAngles({0, 180, 0});
    Settle();
    body->Sleep();
    Settle();
    body->AddImpulse({0, 5});
    Settle();
    EXPECT_EQ(crate->heard, "hit Floor, leave Floor");
    EXPECT_EQ(floor->heard, "hit Crate, leave Crate");
}

TEST_F(Contacts, AKinematicBodyMeetsATriggerThatIsMovedByItsTransform) {
    const auto bird = Listen(Body("Bird", {0, 0}, BodyType::Kinematic));
    const auto gate = Listen(Trigger("Gate", {3, 0}));
    Place("Wall", {1, 0});
    for (int frame = 0; frame < 60; ++frame) {
        // 60 steps of 0.1 carry the gate from x = 3 to -3, right through the bird. It passes the
        // wall as well, which neither listener may mention.
        gate->node->Move(Vec2(-0.1F, 0));
        FrameLoop::Step();
    }
    EXPECT_EQ(bird->heard, "enter Gate, exit Gate");
    EXPECT_EQ(gate->heard, "enter Bird, exit Bird");
    EXPECT_NEAR(bird->stays, 16, 2);
}

TEST_F(Contacts, APauseDoesNotEnterATriggerAgainButAPooledTriggerDoes) {
    const auto body = Body("Bird", {0, 0}, BodyType::Kinematic);
    const auto bird = Listen(body);
    const auto gate = Trigger("Gate", {0, 0});
    for (const BodyType type : {BodyType::Kinematic, BodyType::Static, BodyType::Kinematic}) {
        body->SetType(type);
        Settle();
    }
    EXPECT_EQ(bird->heard, "enter Gate");
    // Off and on again with no frame between still counts as leaving and entering, unlike the
    // changes of body type above.
    gate->node->SetActive(false);
    gate->node->SetActive(true);
    Settle();
    EXPECT_EQ(bird->heard, "enter Gate, exit Gate, enter Gate");
}

TEST_F(Contacts, ACoinThatHidesItselfIsCollectedOnceByTheBodyAboveTheCollider) {
    const auto coin = Listen(Trigger("Coin", {0, 0}));
    // Hides the coin in the middle of the event. The bumper overlaps it too, but must no longer be
    // reported.
    coin->react = [&] { coin->node->SetActive(false); };
    const auto body = Body("Car", {5, 0}, BodyType::Kinematic);
    Place("Wheel", {0, 0}, body->node);
    Place("Bumper", {0, 0}, body->node);
    const auto car = Listen(body);
    Settle();
    EXPECT_EQ(coin->heard, "enter Wheel");
    EXPECT_EQ(car->heard, "enter Coin, exit Coin");
}

TEST_F(Contacts, AHandlerMayDestroyWhatItTouches) {
    const auto floor = Listen(Floor());
    // Destroys the crate while its contact is being told, so the loop that tells contacts must
    // survive losing one of them.
    floor->react = [&] { DestroyImmediate(floor->impact.collider->node); };
    const std::array crates{Listen(Body("A", {0, 1})), Listen(Body("B", {3, 1}))};
    FrameLoop::Run(1);
    EXPECT_EQ(floor->heard, "hit A, hit B");
    EXPECT_FALSE(crates[0] || crates[1]);
}

TEST_F(Contacts, AnIgnoredLayerNeitherBlocksNorReports) {
    Floor();
    Trigger("Mist", {0, 0})->layer = Layer::Sensor;
    const auto ghost = Listen(Body("Ghost", {0, 2}));
    ghost->node->Get<Collider>()->ignores = {Layer::Ground, Layer::Sensor};
    FrameLoop::Run(1);
    // Free fall for one second covers about 4.9 units, from 2 to about -2.9, past both the mist
    // and the floor.
    EXPECT_LT(At(ghost).y, -2);
    EXPECT_EQ(ghost->heard, "");
}

}  // namespace
}  // namespace engine
