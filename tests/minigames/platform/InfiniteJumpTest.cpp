/*
 * Plays the jumping game's world without its frame, so the tests send the state changes
 * themselves. DropOn lets the player land on one chosen platform, and a test then reads what is
 * left of the platform and whether the player rises. ClimbBot and Tumble steer longer play and are
 * handed to ListMinigame, one to do well and one to lose.
 */
#include "minigames/frame/SignalsMinigame.h"
#include "minigames/platform/jump/PlatformBuilder.h"
#include "support/CoreTest.h"
#include "support/JumpBots.h"

namespace zibbo {

namespace {

using enum MinigameFlowState;

/// The game's own world with no frame around it, in play.
class InfiniteJump : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Screen::SetOrientation(Orientation::Portrait);
        world = Build("- {use: jump/world, name: World, with: {Monster: {MonsterTemplateGraficInicilicer: remove}}}");
        player = world->GetInChildren<DoodleJump_Displacement>();
        SignalsMinigame::_OnEndGame.Add(player.Get(), [this] { ++ends; });
        FrameLoop::Run(0.1);
        SignalsMinigame::OnChangeState(PLAING);
    }

    /// Drops the player on a platform high above the ground.
    Ref<Node> DropOn(const std::string& kind, float offCentre = 0) {
        // Each platform stands 20 above the last, which keeps earlier ones out of the way. The
        // player starts 1.2 above it without speed, and after 0.4 s it has landed and, if the
        // platform throws it, is already rising.
        height += 20;
        const Ref<Node> platform = Build(fmt::format("- {{use: jump/platforms/{}, position: [0, {}]}}", kind, height));
        player->node->SetPosition(Vec2(offCentre, height + 1.2F));
        Body().SetVelocity({0, 0});
        FrameLoop::Run(0.4);
        return platform;
    }

    Rigidbody& Body() const { return *player->node->Get<Rigidbody>(); }
    bool IsRising() const { return Body().Velocity().y > 0; }

    Ref<Node> world;
    Ref<DoodleJump_Displacement> player;
    float height = 0;
    int ends = 0;
};

TEST_F(InfiniteJump, AShieldTakesOneHitAndOnlyTheSpikesGoWithIt) {
    EXPECT_FALSE(DropOn("shield")->Find("Bubble"));
    EXPECT_FALSE(DropOn("spikes")->Find("Spikes"));
    EXPECT_TRUE(IsRising());

    DropOn("shield");
    // An enemy outlives the hit that costs the shield. The next drop, 0.8 off centre, is made
    // without a shield and still bounces, so it takes the centred one to end play.
    EXPECT_TRUE(DropOn("enemy")->Find("Enemy"));
    EXPECT_TRUE(IsRising());
    DropOn("enemy", 0.8F);
    EXPECT_TRUE(IsRising()) << "the edge is safe";

    DropOn("enemy");
    EXPECT_FALSE(player->IsInGame());
}

TEST_F(InfiniteJump, AHitPlayerFallsThroughRocketsAndASecondChanceCanBeLostToo) {
    DropOn("spikes");
    DropOn("rocket");
    EXPECT_FALSE(IsRising());

    // Each round waits up to 6 s for the fall to end the run, then sends the states of a rewarded
    // second chance in order. In round 2 the revived player falls again, and that end must be
    // counted as well.
    for (const int expected : {1, 2}) {
        for (int tenth = 0; tenth < 60 && ends < expected; ++tenth) {
            FrameLoop::Run(0.1);
        }
        ASSERT_EQ(ends, expected);
        SignalsMinigame::OnChangeState(END_GAME_WITH_OPPORTUNITY);
        SignalsMinigame::OnADReward();
        SignalsMinigame::OnChangeState(REWARD_AFTER_AD);
        SignalsMinigame::OnChangeState(PLAING);
        FrameLoop::Run(0.5);
        EXPECT_TRUE(IsRising());
    }
}

TEST_F(InfiniteJump, APauseCutsNoRocketShort) {
    DropOn("rocket");
    // Three seconds of pause must leave the speed as it was. After 0.8 s more of play it is still
    // near 11, so the pause was not taken off the rocket's time.
    const float speed = Body().Velocity().y;
    SignalsMinigame::OnChangeState(PAUSE);
    FrameLoop::Run(3);
    SignalsMinigame::OnChangeState(PLAING);
    EXPECT_EQ(Body().Velocity().y, speed);
    FrameLoop::Run(0.8);
    EXPECT_NEAR(Body().Velocity().y, 11, 0.8);
}

TEST_F(InfiniteJump, ABrokenPlatformComesBackWhole) {
    const Ref<Node> platform = DropOn("breaking");
    FrameLoop::Run(0.3);
    const Ref<Node> half = platform->Find("Extra/LeftHalf");
    EXPECT_LT(half->LocalPosition().y, -0.5F);
    EXPECT_FALSE(platform->Get<Collider>()->IsEnabled());

    // Switching the node off and on is what makes the platform whole: the half is back at height 0
    // and the collider works again.
    platform->SetActive(false);
    platform->SetActive(true);
    FrameLoop::Run(0.1);
    EXPECT_EQ(half->LocalPosition().y, 0);
    EXPECT_TRUE(platform->Get<Collider>()->IsEnabled());
}

TEST_F(InfiniteJump, APresentThrowsHigherThanAPlainPlatform) {
    DropOn("plain");
    const float plain = Body().Velocity().y;
    DropOn("surprise");
    EXPECT_GT(Body().Velocity().y, plain + 2);
}

TEST_F(InfiniteJump, TheCameraMovesOnEveryFrameOfARise) {
    const Ref<Node> camera = world->Find("Camera");
    DropOn("rocket");
    for (int frame = 0; frame < 30; ++frame) {
        const float before = camera->Position().y;
        FrameLoop::Step();
        ASSERT_GT(camera->Position().y, before);
    }
}

TEST_F(InfiniteJump, SteeringClimbsPastWhatThePoolsHold) {
    // Seeded before Init, so that the platforms it draws are the same on each run.
    Random::Seed(1);
    world->GetInChildren<PlatformBuilder>()->Init(Orientation::Portrait);
    ClimbBot bot;
    for (int frame = 0; frame < 60 * 40 && ends == 0; ++frame) {
        bot.Play();
        FrameLoop::Run(1 / 60.0);
    }
    EXPECT_GT(player->node->Get<Pointer>()->Points(), 150);
}

/// Climbs until there is room for a fall, and then keeps as far from the platforms just below as it can.
void Tumble() {
    const Ref<Node> player = Scenes::FindWithTag("Player");
    if (player->Get<Pointer>()->Points() < 16) {
        ClimbBot().Play();
        return;
    }
    // Strides of every length, or it may bounce round the same few platforms for ever.
    if (std::fmod(Time::Now(), 6) < std::fmod(std::floor(Time::Now() / 6) * 0.37, 1.3)) {
        // Time is cut into blocks of 6 s, each opening with a stride to one side. It lasts 0.37 s
        // in the block from 6 s, 0.74 s in the next, and wraps round at 1.3 s, so the block from
        // 24 s has 0.18 s.
        HoldSide(1);
        return;
    }
    const Vec2 at = player->Position();
    const auto isClear = [&](float shift) {
        return !Physics::OverlapBox(at + Vec2(shift, -1.4F), {0.8F, 2}, Layer::Ground);
    };
    // Takes the nearest clear spot, in steps of 0.25 up to 3.75 on either side. With both sides
    // clear the right one wins, and a clear spot straight below means no steering.
    for (float shift = 0; shift < 4; shift += 0.25F) {
        if (isClear(shift) || isClear(-shift)) {
            HoldSide(shift == 0 ? 0 : (isClear(shift) ? 1.0F : -1.0F));
            return;
        }
    }
}

// A tumbler now and then gets as high as ten seconds of good climbing.
[[maybe_unused]] const bool listed = ListMinigame([] {
    return PlayedMinigame{
        .scene = "SceneInfiniteJump", .steer = [] { ClimbBot().Play(); }, .steerSeconds = 45, .blunder = Tumble};
});

}  // namespace

}  // namespace zibbo
