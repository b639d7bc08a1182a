/*
 * Loads scenes and raises the loading signals by hand, then looks at which overlay node is shown.
 * A change of scene opens one loading step and closes it again; the overlay is up while any step
 * is open, so the tests drive the same count either through SceneManager::Load or through
 * OnStarLoad and OnOnEndLoad directly. Loads finish over later frames, which is why FrameLoop has
 * to run between a request and its checks. The last test also renders, because the overlay waits
 * there for textures that only drawing makes ready.
 */
#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "core/signals/SignalsSceneManager.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Slider.h"
#include "minigames/frame/shared/LoadListener.h"
#include "support/CoreTest.h"

namespace zibbo {

using SceneManagerTest = CoreTest;

TEST_F(SceneManagerTest, AChangeIsAnnouncedInOrderBehindTheOverlay) {
    WriteAsset("scenes/Next.yaml", "- {name: Here}");
    std::vector<std::string> heard;
    const auto note = [&](const std::string& what) {
        return [&heard, what](const std::string& name) { heard.push_back(what + " " + name); };
    };
    // The four listeners write into one list, so the order across two signal classes can be
    // compared. The loading signals carry the name of the step, "SceneManager", and not the name
    // of the scene.
    SignalsSceneManager::_OnBeforChangeScene.Add(SceneManager::Instance, note("before"));
    SignalsSceneManager::_OnAfterChangeScene.Add(SceneManager::Instance, note("after"));
    UiSignalsLoadingScreen::_OnStarLoad.Add(SceneManager::Instance, note("start"));
    UiSignalsLoadingScreen::_OnEndLoad.Add(SceneManager::Instance, note("end"));

    SceneManager::Load("Next");
    // No frame has run yet: the overlay must already be up when Load returns, or the old scene
    // would be seen while it is replaced.
    EXPECT_TRUE(IsShown("Plain"));
    FrameLoop::Run(1);
    EXPECT_THAT(heard, testing::ElementsAre("before Next", "start SceneManager", "after Next", "end SceneManager"));
    EXPECT_TRUE(IsShown("Here") && !IsShown("Plain"));
}

TEST_F(SceneManagerTest, AFailedLoadStillLowersTheOverlay) {
    // No such scene was written, so the load fails. Its step must be closed all the same,
    // otherwise the count stays at one and the overlay hides the game for good.
    SceneManager::Load("Nowhere");
    FrameLoop::Run(1);
    EXPECT_FALSE(IsShown("Plain"));
    EXPECT_THAT(Log::TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(SceneManagerTest, TheOverlayCountsStepsAndForgivesSurplusCloses) {
    // A close with nothing open must leave the count at 0. The steps then go 1, 2, and "c" brings
    // them to 1, so the overlay is still up; had the count started at -1, "c" would have taken it
    // down. Closing names need not match opening ones.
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
    // The steps are left open from one season to the next, so each start must also change a screen
    // that is already up. Finding a single Slider proves that the previous season's screen was
    // replaced and not merely covered.
    for (const auto& [stored, screen] : {std::pair{2, "Christmas"}, {7, "Plain"}, {1, "Halloween"}, {-1, "Plain"}}) {
        GameManager::SetEventBackground(stored);
        UiSignalsLoadingScreen::OnStarLoad("step");
        EXPECT_TRUE(IsShown(screen));
        EXPECT_EQ(Scenes::FindAll<Slider>().size(), 1U);
    }
}

TEST_F(SceneManagerTest, TheOverlayStaysUntilThePicturesUnderItAreReadyButNotForever) {
    Window window({.offscreen = true});
    const auto frame = [&] {
        FrameLoop::Step();
        window.Render();
    };
    // Drawn at their full size, and together more than a frame readies.
    const auto picture = [](int side) {
        // Each call makes a new texture, so no picture is ready from an earlier use.
        return Sprite::Create(std::make_shared<Texture>(Bitmap(side, side, {200, 100, 0, 255})), {0.5F, 0.5F}, 100);
    };
    Build("- {name: Camera, Camera: {size: 4.8}}");
    // The season's screen hides the whole window.
    Scenes::Find("Systems")->Find("Plain")->Add<SpriteRenderer>([](SpriteRenderer& cover) {
        cover.sprite =
            Sprite::Create(std::make_shared<Texture>(Paths::Baked() / "loading/plain.webp"), {0.5F, 0.5F}, 100);
        cover.sortingOrder = 1;
    });
    // A game keeps its touches until the overlay has gone, not just its last step.
    struct Game : LoadListener {
        // The listener must exist before the step is closed, since it has to hear that load end.
        Game() { ListenForLoad(); }
        using LoadListener::IsLoaded;
    };
    // The frames from the end of the last step until the overlay has gone, with whether it left anything to make.
    const auto goneAfter = [&](const std::function<void()>& eachFrame) {
        eachFrame();
        frame();
        const Game game;
        UiSignalsLoadingScreen::OnOnEndLoad("step");
        for (int frames = 1; frames < 100; ++frames) {
            // Taken before the frame in which the overlay goes and compared after the first frame
            // without it. A difference means a picture was still being made when the player could
            // already see it.
            const std::size_t before = window.TextureBytes();
            EXPECT_EQ(game.IsLoaded(), !IsShown("Plain")) << frames;
            frame();
            if (!IsShown("Plain")) {
                EXPECT_TRUE(game.IsLoaded());
                frame();  // The first frame drawn without it.
                return std::pair(frames, window.TextureBytes() != before);
            }
            eachFrame();
        }
        // Stands for an overlay that stayed up through the whole loop; it fails the upper bound of
        // either caller.
        return std::pair(100, true);
    };
    UiSignalsLoadingScreen::OnStarLoad("step");
    frame();
    std::vector<Ref<SpriteRenderer>> shown;
    for (int i = 0; i < 6; ++i) {
        shown.push_back(Build("- {SpriteRenderer: }")->Get<SpriteRenderer>());
        shown.back()->sprite = picture(512);
    }
    const auto [waited, leftSome] = goneAfter([] {});
    EXPECT_GT(waited, 1) << "it waited for the pictures";
    EXPECT_LT(waited, 30) << "and went as soon as they were ready";
    EXPECT_FALSE(leftSome);

    UiSignalsLoadingScreen::OnStarLoad("step");
    frame();
    // Each new one is seen a frame after it came, and the last stays seen.
    std::vector<Shared<Sprite>> pictures;
    // Every frame swaps in a picture not seen before, so the wait can only end by its time limit.
    // The list keeps the earlier pictures alive meanwhile.
    const int bounded = goneAfter([&] { shown.back()->sprite = pictures.emplace_back(picture(1024)); }).first;
    EXPECT_GE(bounded, 30) << "half a second at 60 frames a second, for pictures that are never all ready";
    EXPECT_LE(bounded, 32);
}

}  // namespace zibbo
