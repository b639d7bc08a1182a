/*
 * Tests two parts of the monster creator: the icon store, which loads in the background and
 * ignores the case of names, and the camera, which moves to a part or zooms by pinch. Both need
 * frames to pass before a result can be read.
 */
#include "core/signals/UiSignalsMonsterCreator.h"
#include "engine/input/Input.h"
#include "monster/creator/MonsterCameraController.h"
#include "monster/creator/SOMonsterIcons.h"
#include "support/CoreTest.h"

namespace zibbo {
namespace {

using CreatorPartsTest = CoreTest;

TEST_F(CreatorPartsTest, ASecondRequestWaitsForAnIconThatIsAlreadyLoading) {
    const auto icons = Assets::Get<SOMonsterIcons>("creator/icons");
    icons->LoadIconByList("Head", {"007_HEAD_ROBOT"}, false);
    // The first load is still running, so this one cannot be done yet. It must wait for that icon
    // and not report it as absent.
    const auto second = icons->LoadIconByList({"007_head_robot"}, false);
    EXPECT_FALSE(second.IsDone());
    FrameLoop::Run(0.1);
    EXPECT_TRUE(second.Result().at("007_HEAD_ROBOT"));

    icons->LoadIconByList("Tail", {"007_HEAD_ROBOT"}, true);
    EXPECT_TRUE(icons->GetImage("007_head_robot")) << "an unknown category disposes of nothing";
    icons->Dispose();
    EXPECT_FALSE(icons->GetImage("007_HEAD_ROBOT"));
}

TEST_F(CreatorPartsTest, TheCameraGoesToAPartAndBackAndAPinchStaysInItsLimits) {
    const Ref<Node> view = Build(R"(
- {name: Camera, tag: MainCamera, Camera: {size: 5}, MonsterCameraController: {pinchToZoomActive: true, minSize: 2}}
- {name: Part, position: [1, 2], MonsterCameraTargetOverride: {TargetSize: 3, FocusOffset: [0, 1]}}
)");
    const auto framing = [&] { return Vec3(Vec2(view->Position()), view->Get<Camera>()->size); };
    FrameLoop::Step();
    // The same call toggles. The first goes to the part plus its offset, (1, 2) + (0, 1) = (1, 3),
    // at size 3; the second returns to the start at size 5.
    for (const Vec3& wanted : {Vec3(1, 3, 3), Vec3(0, 0, 5)}) {
        view->Get<MonsterCameraController>()->FocusOnPart(Scenes::Find("Part"));
        FrameLoop::Run(1);
        EXPECT_EQ(framing(), wanted);
    }

    std::vector<bool> zooming;
    UiSignalsMonsterCreator::_OnIsZoom.Add(view->Get<Camera>(), [&](bool isZoom) { zooming.push_back(isZoom); });
    InputFeed::Press(0, {270, 470});
    InputFeed::Press(1, {270, 490});
    FrameLoop::Step();
    // The fingers go from 20 to 900 apart, 45 times as far, which would shrink size 5 to about
    // 0.11. The limit holds it at 2.
    InputFeed::Move(0, {270, 30});
    InputFeed::Move(1, {270, 930});
    FrameLoop::Step();
    InputFeed::Release(0);
    InputFeed::Release(1);
    FrameLoop::Run(0.1);
    EXPECT_EQ(framing(), Vec3(0, 0, 2));
    EXPECT_THAT(zooming, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace zibbo
