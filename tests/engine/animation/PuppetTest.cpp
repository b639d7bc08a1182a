/*
 * Poses the monster puppet through its real controller, checking that its limbs stay attached to
 * the body and that running triggers lead to the right states. The first test freezes the animator
 * and samples poses; the second lets time run.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace engine {

using PuppetTest = EngineTest;

TEST_F(PuppetTest, NoJointOpensInAnyState) {
    // The same joint seen from both sides: a point in the limb's own coordinates and one in the
    // body's. They should meet once both are taken to world space.
    struct Joint {
        std::string slot;
        Vec3 onSlot;
        Vec3 onBody;
    };
    const std::vector<Joint> joints{{"Head", {0, -1, 0}, {0, 0.75, 0}},
                                    {"LArm", {-0.5, 0.45, 0}, {0.55, 0.4, 0}},
                                    {"RArm", {0.5, 0.45, 0}, {-0.55, 0.4, 0}},
                                    {"LLeg", {-0.15, 0.4, 0}, {0.35, -0.6, 0}},
                                    {"RLeg", {0.15, 0.4, 0}, {-0.35, -0.6, 0}}};
    // The round ends of two pieces overlap by about this much.
    constexpr float SLACK = 0.35F;
    const Ref<Node> puppet = Build("- {use: monster/puppet, name: Puppet}");
    const Ref<Animator> animator = puppet->Get<Animator>();
    // A frozen animator shows each requested pose at once, with no fade from the one before.
    animator->speed = 0;
    // The states come from the controller itself, so one added later is covered too.
    for (const auto& [name, state] : animator->GetController()->States()) {
        for (int tenth = 0; tenth < 10; ++tenth) {
            animator->PlayFrom(name, static_cast<float>(tenth) / 10);
            FrameLoop::Step();
            for (const Joint& joint : joints) {
                EXPECT_LT(glm::distance(puppet->Find(joint.slot)->LocalToWorld(joint.onSlot),
                                        puppet->Find("Body")->LocalToWorld(joint.onBody)),
                          SLACK)
                    << joint.slot << " in " << name << " at tenth " << tenth;
            }
        }
    }
}

TEST_F(PuppetTest, ARunnerJumpsFallsAndLands) {
    const Ref<Animator> animator = Build("- {use: monster/puppet, name: Puppet, state: RunCycle}")->Get<Animator>();
    // The order matters, as each trigger starts from the state reached before it. The first one
    // must leave a runner who is already on the ground in RunCycle.
    for (const auto& [trigger, state] : {std::pair{"groundedTrigger", "RunCycle"},
                                         {"jumpingTrigger", "RunJump"},
                                         {"fallingTrigger", "Falling"},
                                         {"groundedTrigger", "RunCycle"}}) {
        animator->SetTrigger(trigger);
        FrameLoop::Run(0.1);
        EXPECT_EQ(animator->CurrentState(), state);
    }
}

}  // namespace engine
