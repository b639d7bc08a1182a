/*
 * Loads platforms and seasonal backgrounds from a small theme asset and counts the nodes made,
 * which are found by their tag. Loading takes some frames, so an owner can be released, destroyed
 * or left behind by a scene change before the answer comes. A background also holds a loading step
 * open, and that step has to close however the load ends.
 */
#include "core/GameManager.h"
#include "core/themes/GameAssetLoader.h"
#include "support/CoreTest.h"

namespace zibbo {

class ThemeLoaderTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        WriteAsset("templates/slab.yaml", "{name: Slab, tag: Made}");
        WriteAsset("templates/faulty.yaml", "{NoSuchComponent: }");
        WriteAsset("scenes/Next.yaml", "- {name: Here}");
        // The entries are picked by season: 0 for an unknown one, 1 is empty and 2 names a
        // template that cannot be built.
        WriteAsset(
            "data/themes.yaml",
            "{type: GameAssetLoader, levelAssetData: [{platforms: [slab, slab, slab]}, {}, {platforms: [faulty]}]}");
        loader = Assets::Get<GameAssetLoader>("themes");
    }

    void Load(int number) {
        loader->LoadPoolPlatforms({.OnEnd = [this](const Shared<NodePool>& pool) { answers.push_back(pool); }}, number);
    }
    static Ref<Node> Dress() {
        return Build("- {name: Ground, position: [3, 4], EventBackgroundLoader: {bgParent: ., bgLoader: themes}}");
    }
    static std::size_t Made() { return Scenes::FindAllWithTag("Made").size(); }

    Shared<GameAssetLoader> loader;
    // Keeps every answer, null ones too, so a second or an empty answer would be noticed.
    std::vector<Shared<NodePool>> answers;
};

TEST_F(ThemeLoaderTest, ALoadAnswersOnceWithEveryCopyAndReleaseDestroysThem) {
    Load(2);
    FrameLoop::Run(0.1);
    EXPECT_THAT(answers, testing::ElementsAre(testing::NotNull()));
    // Three platforms with two copies of each.
    EXPECT_EQ(Made(), 6U);
    loader->Release();
    // The copies are gone only after the next step.
    FrameLoop::Step();
    EXPECT_EQ(Made(), 0U);
}

TEST_F(ThemeLoaderTest, ALoadWhoseOwnerHasGoneMakesNothing) {
    Load(1);
    loader->Release();
    FrameLoop::Run(0.1);
    Load(1);
    Scenes::Load("Next");
    FrameLoop::Run(0.1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Made(), 0U);
}

TEST_F(ThemeLoaderTest, OneSeasonalBackgroundIsShownAtItsPlaceholder) {
    GameManager::SetEventBackground(9);
    Dress();
    EXPECT_TRUE(IsShown("Plain"));
    FrameLoop::Run(0.1);
    // The entry lists three slabs, but a background takes just one.
    ASSERT_EQ(Made(), 1U);
    EXPECT_EQ(Scenes::Find("Ground/Slab")->Position(), Vec3(3, 4, 0));
    EXPECT_FALSE(IsShown("Plain"));
}

TEST_F(ThemeLoaderTest, AnEmptyFailedOrAbandonedSeasonStillClosesItsLoadingStep) {
    for (const auto& [season, screen] : {std::pair{1, "Halloween"}, {2, "Christmas"}}) {
        GameManager::SetEventBackground(season);
        Dress();
        FrameLoop::Run(0.1);
        EXPECT_FALSE(IsShown(screen));
    }
    // Only the faulty template is an error; the empty entry is passed over quietly.
    EXPECT_THAT(Log::TakeErrors(), testing::SizeIs(1));
    // Destroyed before any frame, so the step must be closed by the destruction itself.
    DestroyImmediate(Dress());
    EXPECT_FALSE(IsShown("Christmas"));
}

}  // namespace zibbo
