/*
 * Puts legacy lobby monsters at chosen places, runs frames and checks which state each one reaches
 * after a touch, a rest or a meeting. The tests rely on the idle time that a freshly placed
 * monster has: a state that changes within it was changed by the test's own action.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "lobby/legacy/MonsterLobbyMovement.h"
#include "lobby/monster/MonsterTouchController.h"
#include "support/CoreTest.h"

namespace zibbo {
namespace {

using enum MonsterLobbyState;
using Monster = MonsterLobbyMovement::Monster;

class LobbyMonsterTest : public CoreTest {
protected:
    /// It stands idle for three seconds at least.
    static Monster Stand(Vec2 place) {
        // Placing comes after Init, which sets the area to move in, and the idle state comes last,
        // so its time starts at the final place.
        const Ref<Node> node = Build("- {use: lobby/legacy/monster, name: Monster, active: true}");
        const Monster monster = node->Get<MonsterLobbyMovement>();
        monster->Init(Rect::FromMinMax({-20, -20}, {20, 20}), "", true);
        monster->RepostionTo(Vec3(place, 0));
        monster->ToIdleState();
        return monster;
    }

    static bool RunUntil(const Monster& monster, MonsterLobbyState state) {
        constexpr int PATIENCE_FRAMES = 30 * 60;
        // The state is checked before each step, so a monster already there costs no frame. After
        // 1800 frames it gives up, and the final comparison tells the two endings apart.
        for (int frame = 0; frame < PATIENCE_FRAMES && monster->State() != state; ++frame) {
            FrameLoop::Step();
        }
        return monster->State() == state;
    }
};

TEST_F(LobbyMonsterTest, ATapGoesToTheMonsterInFront) {
    const auto touch =
        Build("- {name: Camera, Camera: {size: 8}, MonsterTouchController: }")->Get<MonsterTouchController>();
    // The lowest monster is the one in front. It is second in the list, so neither the first nor
    // the last entry wins by its order alone.
    const std::array monsters{Stand({0, 0}), Stand({0, -1.5}), Stand({0, 1.5})};
    touch->AddMonsters({monsters[0]->node, monsters[1]->node, monsters[2]->node});
    FrameLoop::Run(0.1);
    // The point is nearest to the highest monster, yet the touch must go to the one in front.
    // Input takes screen positions, hence the conversion.
    InputFeed::Press(0, Camera::Main()->WorldToScreen(Vec2(0, 2)));
    FrameLoop::Run(0.1);
    EXPECT_EQ(monsters[0]->State(), IDLE);
    EXPECT_NE(monsters[1]->State(), IDLE);
    EXPECT_EQ(monsters[2]->State(), IDLE);
}

TEST_F(LobbyMonsterTest, ATapWakesASleeperButNotAParkedMonster) {
    const Monster monster = Stand({0, 0});
    monster->ToRestState();
    FrameLoop::Run(2);
    monster->OnTouch();
    EXPECT_EQ(monster->State(), TOCHED);
    FrameLoop::Run(2.5);
    EXPECT_EQ(monster->State(), IDLE);

    // Despite its name this call sets the state: the monster is parked, and neither the touch nor
    // 15 seconds may move it out of KINEMATIC.
    monster->isKinematic(true);
    monster->OnTouch();
    FrameLoop::Run(15);
    EXPECT_EQ(monster->State(), KINEMATIC);
}

TEST_F(LobbyMonsterTest, OnlyFreeMonstersThatFaceOppositeWaysMeet) {
    struct Case {
        bool turned;
        bool resting;
        bool meets;
    };
    for (const auto [turned, resting, meets] : {Case{false, false, false}, {true, true, false}, {true, false, true}}) {
        const Monster left = Stand({0, 0});
        const Monster right = Stand({2, 0});
        // Both start out facing the same way, so turning one makes them face opposite ways. A
        // meeting needs that and two monsters that aren't resting.
        if (turned) right->LookToRight();
        if (resting) right->ToRestState();
        FrameLoop::Run(0.5);
        EXPECT_EQ(left->State() == TALK, meets) << turned << resting;
        EXPECT_EQ(right->State() == TALK, meets) << turned << resting;
        // Removed at once, so that the next pair can't meet a monster left over from this one.
        DestroyImmediate(left->node);
        DestroyImmediate(right->node);
    }
}

TEST_F(LobbyMonsterTest, AfterADialogBothWalkOnAndMeetNobodyAtOnce) {
    const Monster left = Stand({5, 5});
    const Monster right = Stand({7, 5});
    right->LookToRight();
    ASSERT_TRUE(RunUntil(left, TALK));
    ASSERT_TRUE(RunUntil(left, MOVE));
    // The two are still close together after their talk, so staying in MOVE shows that they don't
    // start another one right away.
    FrameLoop::Run(1.9);
    EXPECT_EQ(left->State(), MOVE);
    EXPECT_EQ(right->State(), MOVE);
}

}  // namespace
}  // namespace zibbo
