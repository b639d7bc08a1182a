#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "core/signals/SignalsSceneManager.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "engine/ui/Slider.h"
#include "support/CoreTest.h"

namespace zibbo {

using SceneManagerTest = CoreTest;

TEST_F(SceneManagerTest, AChangeIsAnnouncedInOrderBehindTheOverlay) {
    WriteAsset("scenes/Next.yaml", "- {name: Here}");
    std::vector<std::string> heard;
    const auto note = [&](const std::string& what) {
        return [&heard, what](const std::string& name) { heard.push_back(what + " " + name); };
    };
    SignalsSceneManager::_OnBeforChangeScene.Add(SceneManager::Instance, note("before"));
    SignalsSceneManager::_OnAfterChangeScene.Add(SceneManager::Instance, note("after"));
    UiSignalsLoadingScreen::_OnStarLoad.Add(SceneManager::Instance, note("start"));
    UiSignalsLoadingScreen::_OnEndLoad.Add(SceneManager::Instance, note("end"));

    SceneManager::Load("Next");
    EXPECT_TRUE(IsShown("Plain"));
    FrameLoop::Run(1);
    EXPECT_THAT(heard, testing::ElementsAre("before Next", "start SceneManager", "after Next", "end SceneManager"));
    EXPECT_TRUE(IsShown("Here") && !IsShown("Plain"));
}

TEST_F(SceneManagerTest, AFailedLoadStillLowersTheOverlay) {
    SceneManager::Load("Nowhere");
    FrameLoop::Run(1);
    EXPECT_FALSE(IsShown("Plain"));
    EXPECT_THAT(Log::TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(SceneManagerTest, TheOverlayCountsStepsAndForgivesSurplusCloses) {
    UiSignalsLoadingScreen::OnOnEndLoad("surplus");
    UiSignalsLoadingScreen::OnStarLoad("a");
    UiSignalsLoadingScreen::OnStarLoad("b");
    UiSignalsLoadingScreen::OnOnEndLoad("c");
    ASSERT_TRUE(IsShown("Plain"));
    EXPECT_FLOAT_EQ(Scenes::Find("Plain")->Get<Slider>()->GetValue(), 0.05F);
    UiSignalsLoadingScreen::OnOnEndLoad("d");
    EXPECT_FALSE(IsShown("Plain"));
}

TEST_F(SceneManagerTest, TheOverlayWearsTheSeasonAndAnUnknownOneIsPlain) {
    for (const auto& [stored, screen] : {std::pair{2, "Christmas"}, {7, "Plain"}, {1, "Halloween"}, {-1, "Plain"}}) {
        GameManager::SetEventBackground(stored);
        UiSignalsLoadingScreen::OnStarLoad("step");
        EXPECT_TRUE(IsShown(screen));
        EXPECT_EQ(Scenes::FindAll<Slider>().size(), 1U);
    }
}

}  // namespace zibbo
