/*
 * Plays the jumping world without its scene, checking how the jump force charges while a side is
 * held and whether a bot can keep landing. SetUp ties the game-over signal to isOver and lets half
 * a second pass before a test begins.
 */
#include "minigames/frame/EndingSignals.h"
#include "support/CoreTest.h"
#include "support/JumpBots.h"

namespace zibbo {

namespace {

/// The game's own world with no frame around it.
class Leaping : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Random::Seed(1);
        Screen::SetOrientation(Orientation::Landscape);
        world = Build(R"(
- use: pushjump/world
  name: World
  children: [{name: Score, Text: }]
  with:
    Monster: {MonsterTemplateGraficInicilicer: remove}
    Player: {Points: {scoreText: Score}, PlayerMove: {pointsGO: Score}}
)");
        player = world->GetInChildren<PlayerMove>();
        EndingSignals::onGameOver.Add(player.Get(), [this] { isOver = true; });
        FrameLoop::Run(0.5);
    }

    void Hold(double seconds) {
        HoldSide(1);
        FrameLoop::Run(seconds);
    }

    Ref<Node> world;
    Ref<PlayerMove> player;
    bool isOver = false;
};

TEST_F(Leaping, TheChargeSwingsBackAndATapIsHarmless) {
    const Vec2 weakest = player->Force();
    // The force peaks after about 2.4 seconds of holding and is back at its weakest after 4.8, so
    // the release below makes just a small hop.
    Hold(2.4);
    EXPECT_NEAR(player->Force().x, 7, 0.1);
    EXPECT_NEAR(player->Force().y, 12, 0.1);
    Hold(2.4);
    EXPECT_NEAR(player->Force().x, weakest.x, 0.1);

    HoldSide(0);
    FrameLoop::Run(1.5);
    EXPECT_FALSE(player->IsJumping());
    EXPECT_FALSE(isOver);
    EXPECT_EQ(player->points->realScore, 0);
}

TEST_F(Leaping, EveryPlatformCanBeReachedAndItsMiddleScoresTwice) {
    LeapBot bot;
    for (int frame = 0; frame < 60 * 200 && !isOver && player->points->realScore < 40; ++frame) {
        bot.Play();
        FrameLoop::Run(1 / 60.0);
    }
    EXPECT_EQ(player->points->realScore, 40);
    // A landing in the middle gives 2 and another gives 1, so 40 landings score 40 to 80. More
    // than 65 takes over 25 middles.
    EXPECT_GT(player->points->currentScore, 65);
    EXPECT_LE(player->points->currentScore, 80);
    EXPECT_FALSE(Scenes::FindAllWithTag("Obstacle").empty());
    EXPECT_LT(Scenes::Find("World/Platforms")->ChildCount(), 25) << "what is left behind goes";
}

[[maybe_unused]] const bool listed = ListMinigame([] {
    const auto bot = std::make_shared<LeapBot>();
    // Tapping hops it over the edge.
    const auto tap = [frame = 0]() mutable { HoldSide(++frame % 10 < 5 ? 1 : 0); };
    return PlayedMinigame{
        .scene = "PushJumpScene", .steer = [bot] { bot->Play(); }, .steerSeconds = 35, .blunder = tap, .isOlder = true};
});

}  // namespace

}  // namespace zibbo
