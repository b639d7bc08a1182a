/*
 * Runs bodies through the frame loop and compares where they end with sums done by hand. The tests
 * cover forces, writes to transforms from outside, parents and children, ways to stop a body,
 * mirroring, scaling, interpolation, friction and joints. Most tolerances leave room for about one
 * physics step of 0.02 seconds, since a run need not end exactly on a step.
 */
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using Bodies = PhysicsScene;

TEST_F(Bodies, AnImpulseActsAtOnceAndAForceForOneStepBothByMass) {
    const auto body = Body("Crate", {0, 0});
    body->gravityScale = 0;
    body->mass = 4;
    body->AddImpulse({8, 0});
    // 8 / 4 = 2, read before any step has run.
    EXPECT_FLOAT_EQ(body->Velocity().x, 2);
    body->AddForce({0, 600});
    Settle();
    // One step gives 600 / 4 * 0.02 = 3. Settle runs several steps, so a force that was not
    // cleared after the first would give more.
    EXPECT_FLOAT_EQ(body->Velocity().y, 3);

    // Turning static drops the velocity. Had it been kept, the second impulse would end at (4, 3)
    // and not (2, 0).
    body->SetType(BodyType::Static);
    body->SetType(BodyType::Dynamic);
    body->AddImpulse({8, 0});
    EXPECT_EQ(body->Velocity(), Vec2(2, 0));
}

TEST_F(Bodies, WritingATransformOrAParentsMovesTheBodyAndKeepsItsVelocity) {
    const Ref<Node> raft = Node::Create("Raft");
    const auto body = Body("Crate", {0, 0}, BodyType::Dynamic, raft);
    body->gravityScale = 0;
    body->SetVelocity({1, 0});
    // Physics works in x and y alone, so the depth of 3 has to outlast the steps that write the
    // position back.
    body->node->SetPosition(Vec3(10, 0, 3));
    raft->Move(Vec2(0, 5));
    FrameLoop::Run(1);
    EXPECT_NEAR(At(body).x, 11, 0.03);
    EXPECT_FLOAT_EQ(At(body).y, 5);
    EXPECT_FLOAT_EQ(body->node->Position().z, 3);
}

TEST_F(Bodies, AKinematicBodyRidesOnTheBodyAboveItAndADynamicOneDoesNot) {
    const auto tray = Body("Tray", {0, 0}, BodyType::Kinematic);
    const auto dish = Body("Dish", {0, 2}, BodyType::Kinematic, tray->node);
    const auto balloon = Body("Balloon", {0, 4}, BodyType::Dynamic, tray->node);
    balloon->gravityScale = 0;
    tray->interpolate = true;
    tray->SetVelocity({3, 0});
    FrameLoop::Run(1);
    EXPECT_NEAR(At(dish).x, At(tray).x, 1e-3);
    // The tray has gone 3 units in the second. Asking for the collider there shows that the dish's
    // shape travelled too, and not just its node.
    EXPECT_EQ(Physics::OverlapPoint({3, 2}), dish->node->Get<Collider>());
    // The tray moves 3 * 0.02 = 0.06 in a step, so the balloon may be carried along for one step
    // at most, though its node is the tray's child.
    EXPECT_NEAR(At(balloon).x, 0, 0.07);
}

TEST_F(Bodies, EachWayOfStoppingHoldsABodyInTheAirAndOnlyUnsimulatingKeepsItsVelocity) {
    const auto frozen = Body("Frozen", {0, 0});
    const auto asleep = Body("Asleep", {5, 0});
    const auto hidden = Body("Hidden", {10, 0});
    for (const auto& body : {frozen, asleep, hidden}) {
        body->SetVelocity({2, 0});
    }
    frozen->simulated = false;
    asleep->Sleep();
    hidden->node->SetActive(false);
    Settle();
    // A body that is not simulated is also missing from queries.
    EXPECT_FALSE(Physics::OverlapPoint({0, 0}));
    frozen->simulated = true;
    asleep->WakeUp();
    hidden->node->SetActive(true);
    for (const auto& body : {frozen, asleep, hidden}) {
        // No step has run since the bodies were released, so any height lost here would have been
        // lost while they were held.
        EXPECT_EQ(At(body).y, 0);
    }
    Settle();
    for (const auto& body : {frozen, asleep, hidden}) {
        EXPECT_LT(At(body).y, 0);
        EXPECT_EQ(body->Velocity().x, body == frozen ? 2 : 0);
    }
}

TEST_F(Bodies, AMirroredBodyStaysMirroredAndStillTurnsCounterClockwise) {
    for (const bool byScale : {false, true}) {
        const auto body = Body("Monster", {0, 0}, BodyType::Kinematic);
        const auto collider = body->node->Get<Collider>();
        collider->offset = {2, 0};
        byScale ? body->node->SetLocalScale(Vec2(-1, 1)) : body->node->SetEulerAngles({0, 180, 0});
        // Both ways of mirroring turn the offset of 2 into -2.
        EXPECT_EQ(Physics::OverlapPoint({-2, 0}), collider);
        body->SetAngularVelocity(90);
        FrameLoop::Run(1);
        // A quarter turn counter-clockwise takes (-2, 0) to (0, -2); clockwise it would be (0, 2).
        EXPECT_EQ(Physics::OverlapPoint({0, -2}), collider);
        EXPECT_NEAR(body->node->LocalToWorld({2, 0, 0}).y, -2, 0.01);
        // Removed at once, or the next round's queries could find this body instead of the new
        // one.
        DestroyImmediate(body->node);
    }
}

TEST_F(Bodies, AColliderComesBackFromAScaleOfZero) {
    const auto floor = Floor();
    const auto body = Body("Crate", {0, 3});
    // A size of zero leaves no area to make a shape from, so both shapes have to be made anew once
    // the scale returns.
    body->node->SetLocalScale(0.0F);
    floor->node->SetLocalScale(Vec2(1, 0));
    Settle();
    body->node->SetLocalScale(2.0F);
    floor->node->SetLocalScale(1.0F);
    FrameLoop::Run(2);
    // At twice its size the crate is 2 high, so its centre rests 1 above the floor.
    EXPECT_NEAR(At(body).y, 1, SKIN);
}

TEST_F(Bodies, InterpolationMovesEvenlyAndAWriteToOneAxisCostsTheOtherNothing) {
    const auto body = Body("Runner", {0, 0}, BodyType::Kinematic);
    body->interpolate = true;
    body->SetVelocity({6, 0});
    Settle();
    for (int frame = 0; frame < 12; ++frame) {
        const float before = At(body).x;
        body->node->Move(Vec2(0, 1));
        FrameLoop::Step();
        // 6 units a second over 60 frames is 0.1 a frame. Bare physics steps would show 0.12 in
        // some frames and nothing in others.
        EXPECT_NEAR(At(body).x - before, 0.1, 1e-3);
    }
    EXPECT_FLOAT_EQ(At(body).y, 12);
}

TEST_F(Bodies, AChangedMaterialCountsForSurfacesThatAlreadyTouch) {
    Floor();
    const auto body = Body("Sled", {0, 0.5F});
    body->material = std::make_shared<PhysicsMaterial>();
    body->material->friction = 0;
    body->SetVelocity({2, 0});
    FrameLoop::Run(1);
    EXPECT_NEAR(body->Velocity().x, 2, 1e-3);
    // Changed in place while the sled lies on the floor, so no new contact begins that could pick
    // the value up.
    body->material->friction = 1;
    FrameLoop::Run(1);
    EXPECT_NEAR(body->Velocity().x, 0, 1e-3);
}

TEST_F(Bodies, MotorsDriveACarWithItsRiderAndItSurvivesLosingAWheel) {
    Floor();
    const auto car = Body("Car", {0, 1});
    car->node->Get<BoxCollider>()->size = {3, 0.5F};
    for (const float x : {-1.2F, 1.2F}) {
        const auto axle = car->node->Add<WheelJoint>();
        axle->connectedBody = Body<CircleCollider>("Wheel", {x, 0.5F}, BodyType::Dynamic, car->node);
        axle->useMotor = true;
        // Negative is clockwise, which rolls the car to the right. One turn a second on a wheel of
        // radius 0.5 covers PI units.
        axle->motorSpeed = -360;
    }
    const auto rider = Body("Rider", {0, 1.5F});
    rider->mass = 0.2F;
    rider->node->Add<FixedJoint>()->connectedBody = car;
    FrameLoop::Run(4);
    EXPECT_NEAR(car->Velocity().x, PI, 0.1);
    EXPECT_NEAR(At(rider).x, At(car).x, 0.05);
    EXPECT_GT(At(car).y, 0.9);

    // The wheels are the car's children in the order they were made, so this is the one at x 1.2.
    // Without it the front drops, which is a clockwise and therefore negative angle.
    Destroy(car->node->Child(1));
    FrameLoop::Run(2);
    EXPECT_LT(DeltaAngle(0, car->node->Angle()), -5);
}

}  // namespace
}  // namespace engine
