/*
 * Plays the states of a small door controller and measures where its leaf ends up. Poses are
 * relative to the rest pose that the Animator found on its nodes, so the tests compare offsets and
 * factors, not absolute places. Parameters set on the animator steer transitions and blends, and
 * take effect on the next frame step.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("animations/door.yaml", R"(
states:
  Closed:
  Open: {length: 2, ease: Linear, Leaf.y: [0, 4], Leaf.scale: 3}
  Opened: {Leaf.y: 4, fade: 1}
  Ajar: {blend: gap, of: [Closed, Opened]}
transitions:
  - {from: [Closed], to: Open, trigger: knock, when: {locked: false}}
)");
        door =
            Build("- {name: Door, Animator: {controller: door}, children: [{name: Leaf, position: [0, 1], scale: 2}]}");
        animator = door->Get<Animator>();
    }

    // The leaf rests at y = 1, so 0 means closed and 4 fully open.
    static float Lift(const Ref<Node>& of) { return of->Find("Leaf")->LocalPosition().y - 1; }

    Ref<Node> door;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, AClipMovesFromTheRestPoseAndItsTimeGrowsPastTheEnd) {
    animator->Play("Open");
    FrameLoop::Run(1);
    // One second of a linear two-second clip from 0 to 4 gives 2. The scale of 3 multiplies the
    // resting 2 to 6.
    EXPECT_NEAR(Lift(door), 2, 0.01);
    EXPECT_EQ(door->Find("Leaf")->LocalScale().x, 6);

    animator->Play("Open");
    // Neither the state already playing nor an unknown one restarts the clip: 1 + 2 seconds over a
    // length of 2 is 1.5, and the pose holds its last key.
    animator->Play("NoSuchState");
    FrameLoop::Run(2);
    EXPECT_NEAR(animator->NormalizedTime(), 1.5, 0.01);
    EXPECT_EQ(Lift(door), 4);

    animator->Play("Closed");
    FrameLoop::Step();
    EXPECT_EQ(Lift(door), 0);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsConditionsAndIsUsedOnce) {
    animator->SetBool("locked", true);
    animator->SetTrigger("knock");
    // The trigger stays set while the door is locked. It is cleared when the transition takes it,
    // so it cannot fire again later.
    FrameLoop::Step();
    EXPECT_TRUE(animator->IsPlaying("Closed"));
    animator->SetBool("locked", false);
    FrameLoop::Step();
    EXPECT_TRUE(animator->IsPlaying("Open"));
    EXPECT_FALSE(animator->GetBool("knock"));
}

TEST_F(AnimatorTest, FadesAndBlendsLieBetweenPosesButAFrozenAnimatorShowsItsFrameAtOnce) {
    animator->SetFloat("gap", 0.25F);
    animator->Play("Ajar");
    FrameLoop::Step();
    // A gap of 0.25 lies a quarter of the way from Closed at 0 to Opened at 4.
    EXPECT_EQ(Lift(door), 1);

    animator->Play("Opened");
    FrameLoop::Run(0.3);
    EXPECT_THAT(Lift(door), testing::AllOf(testing::Gt(1.5), testing::Lt(3.5)));
    // With no time passing the fade could not finish, so the target pose is shown whole.
    animator->speed = 0;
    FrameLoop::Step();
    EXPECT_EQ(Lift(door), 4);
}

TEST_F(AnimatorTest, ACopyMadeInMidMotionKeepsTheRestPose) {
    animator->PlayFrom("Open", 1);
    FrameLoop::Step();
    const Ref<Node> copy = Instantiate(door);
    FrameLoop::Step();
    // The copy is made with its leaf lifted by 4. Taking that for its rest pose would give 4 here.
    EXPECT_EQ(Lift(copy), 0);
    EXPECT_EQ(Lift(door), 4);
}

TEST_F(AnimatorTest, AFaultyControllerNamesItsLine) {
    // Each faulty state lands on the second line of the asset, which the message must name.
    for (const std::string state : {"{next: Nowhere}", "{Leaf.wobble: 1}", "{Leaf.x: [0, 1 Springy]}", "{length: 0}",
                                    "{Leaf.x: {1: 0, 0: 1}}", "{lenght: 1}"}) {
        WriteAsset("animations/bad.yaml", "states:\n  Bad: " + state);
        EXPECT_THAT([] { Assets::Get<AnimatorController>("bad"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("bad.yaml:2")))
            << state;
    }
}

}  // namespace
}  // namespace engine
