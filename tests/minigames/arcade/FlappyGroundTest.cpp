/*
 * Checks that a ground spawner lays two tiles from a loaded theme and drops the first once the
 * camera has moved past it.
 */
#include "minigames/arcade/flappy/ObstaclesGenerator.h"
#include "minigames/arcade/flappy/ground/PlatformsSpawner.h"
#include "support/CoreTest.h"

namespace zibbo {
namespace {

using FlappyGround = CoreTest;

TEST_F(FlappyGround, TilesLaidFromAThemeGoOnceTheyHaveLeftTheView) {
    const Ref<Node> floor = Build(R"(
- name: Floor
  FlappyMonster.PlatformsSpawner: {cam: Eye, playerHasMove: true}
- {name: Eye, Camera: }
)");
    ObstaclesGenerator::levelCharged = 0;
    floor->Get<FlappyMonster::PlatformsSpawner>()->Init(Assets::Get<GameAssetLoader>("arcade/tapping-themes"));
    FrameLoop::Run(0.2);
    ASSERT_EQ(floor->ChildCount(), 2);
    EXPECT_EQ(floor->Child(0)->Position(), Vec3(0, -4.5, 0));
    EXPECT_EQ(floor->Child(1)->Position(), Vec3(58.71, -4.5, 0));

    // The second tile sits at 58.71, so a camera at x 60 still sees it while the one at 0 is left
    // behind.
    Scenes::Find("Eye")->SetPosition(Vec2(60, 0));
    FrameLoop::Run(0.2);
    ASSERT_EQ(floor->ChildCount(), 1);
    EXPECT_GT(floor->Child(0)->Position().x, 58);
}

}  // namespace
}  // namespace zibbo
