/*
 * Paints on a pumpkin head and its hat through the creator's signals and simulated touches, then
 * checks pixels, undo history and saved files. StartColouring builds a paint bridge, shows the rig
 * and opens the head for colouring; strokes, tools and undo follow from there. Undo and redo show
 * in the pictures after a further frame, hence the steps before comparing.
 */
#include "RigTest.h"
#include "core/GameManager.h"
#include "engine/paint/PaintTool.h"
#include "engine/storage/Files.h"
#include "monster/records/MonsterFolder.h"
#include "monster/records/MonsterSaverrr.h"
#include "monster/rig/MonsterPictures.h"
#include "monster/rig/painting/APaintMediator.h"

namespace zibbo {
namespace {

/// Colours the pumpkin's head, whose hat overlaps it.
class RigPaintingTest : public RigTest {
protected:
    // Cheek lies on the head alone and hat on the hat alone, while brim is covered by both.
    const Vec2 cheek{0.3F, 2.4F};
    const Vec2 brim{0, 3.75F};
    const Vec2 hat{0, 4.6F};

    void StartColouring(const std::string& mediator = "PaintControllerMediatorV2") {
        bridge = Build("- {name: Paint, PaintController: {}, " + mediator + ": {statesSettings: {maxActionsCount: 2}}}")
                     ->Get<APaintMediator>();
        Show("creator-rig");
        // The piece is still on its way when colouring begins.
        MonsterSignals::OnSwapMonsterSprite("Head", "005_HEAD_PUMPKIN");
        Creator::OnClickColoring("Head");
        Creator::OnClickColor({1, 0, 0, 1});
        Settle();
    }
    // Index 0 is the head and 1 the hat. These are copies, so later strokes leave them as they
    // were.
    std::vector<Bitmap> HeadAndHat() const {
        return {Part("Head")->Picture()->CopyPixels(), Part("Head/Hat")->Picture()->CopyPixels()};
    }

    Ref<APaintMediator> bridge;
};

TEST_F(RigPaintingTest, EachStrokeIsOneUndoStepOnEverySurfaceThatItCrossed) {
    StartColouring();
    Touch({{0, 1.5F}, hat});
    EXPECT_TRUE(IsPainted("Head") && IsPainted("Head/Hat"));
    EXPECT_FALSE(IsPainted("Body"));
    const auto afterFirst = HeadAndHat();
    Creator::OnClickTool(PaintTool::Erase);
    Touch({cheek, hat});
    const auto afterSecond = HeadAndHat();
    ASSERT_TRUE(afterSecond[0] != afterFirst[0] && afterSecond[1] != afterFirst[1]);

    Creator::OnUndo();
    FrameLoop::Step();
    EXPECT_TRUE(HeadAndHat() == afterFirst);
    Creator::OnRedo();
    FrameLoop::Step();
    EXPECT_TRUE(HeadAndHat() == afterSecond);
}

TEST_F(RigPaintingTest, TheHistoryIsBoundedAndEndsWithTheColouring) {
    StartColouring();
    // The bridge keeps two actions, so of three strokes the first, on the hat, can no longer be
    // undone. Two undos clear both cheek strokes and leave the hat painted.
    for (const Vec2& point : {hat, cheek, cheek}) {
        Touch({point});
    }
    Creator::OnUndo();
    Creator::OnUndo();
    FrameLoop::Step();
    EXPECT_FALSE(bridge->CanUndo() || IsPainted("Head"));
    EXPECT_TRUE(IsPainted("Head/Hat"));

    Touch({cheek});
    EXPECT_FALSE(bridge->CanRedo());
    Creator::OnClickVoice();
    EXPECT_FALSE(bridge->CanUndo());
}

TEST_F(RigPaintingTest, APinchTakesBackItsFirstFingersDabButNotARealStroke) {
    StartColouring();
    // The dab has to come first, since the real stroke leaves paint and an undo step that would
    // spoil its checks.
    for (const bool isRealStroke : {false, true}) {
        InputFeed::Press(0, Camera::Main()->WorldToScreen(cheek));
        FrameLoop::Run(isRealStroke ? 1 : 0.1);
        Creator::OnIsZoom(true);
        InputFeed::Release(0);
        FrameLoop::Run(0.1);
        Creator::OnIsZoom(false);
        EXPECT_EQ(IsPainted("Head"), isRealStroke);
        EXPECT_EQ(bridge->CanUndo(), isRealStroke);
        // The dab is dropped altogether, not moved to the redo side.
        EXPECT_FALSE(bridge->CanRedo());
    }
}

TEST_F(RigPaintingTest, TheBucketFillsOnlyTheTopPart) {
    StartColouring();
    for (const char* path : {"Head", "Head/Hat"}) {
        ASSERT_TRUE(Part(path)->node->Get<PaintSurface>()->Covers(brim)) << path;
    }
    Creator::OnClickTool(PaintTool::Bucket);
    Touch({brim});
    EXPECT_TRUE(IsPainted("Head/Hat"));
    EXPECT_FALSE(IsPainted("Head"));
}

TEST_F(RigPaintingTest, TheFirstBridgeLeavesOneUndoAfterAFill) {
    StartColouring("PaintControllerMediator");
    Creator::OnClickTool(PaintTool::Bucket);
    // Two fills, but a single undo: it takes back the one on the head, and the hat's remains
    // although maxActionsCount is 2.
    Touch({hat});
    Touch({cheek});
    ASSERT_TRUE(IsPainted("Head"));
    Creator::OnUndo();
    FrameLoop::Step();
    EXPECT_FALSE(bridge->CanUndo() || IsPainted("Head"));
    EXPECT_TRUE(IsPainted("Head/Hat"));
}

TEST_F(RigPaintingTest, ColouringBegunJustAfterLeavingItStillPaints) {
    StartColouring();
    // Leaves colouring and enters it again with no frame between, so whatever leaving still has to
    // finish must not undo the new start.
    Creator::OnClickPart("Head", true);
    Creator::OnClickColoring("Head");
    Settle();
    Touch({cheek});
    EXPECT_TRUE(IsPainted("Head"));
    EXPECT_NE(Part("Body")->color, Part("Head")->color);
}

TEST_F(RigPaintingTest, AnUntouchedEditSavesTheSamePixels) {
    StartColouring();
    Touch({cheek, hat});
    const auto painted = HeadAndHat();
    const DataMonster monster = playtest::MonsterOf("Zoë", {"pumpkin", "fuzzy", "fuzzy", "fuzzy", "fuzzy", "fuzzy"});
    // A file that belongs to no part, put there before saving, which has to clear it away.
    Files::Write(MonsterFolder::PathOf("Zoë") / "Stale", "");
    MonsterSignals::OnSaveMonster(monster);
    MonsterSaverrr::SetToSave(monster);
    MonsterSaverrr::Save();
    // The old rig must be gone before the second save signal, or it could answer with its own
    // painting in place of the reloaded one.
    DestroyImmediate(rig->node);

    GameManager::SetEditMonster("Zoë");
    Show("creator-rig");
    MonsterSignals::OnSaveMonster(monster);

    // Six body parts and the hat make seven; an eighth entry would mean that Stale survived.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(MonsterFolder::PathOf("Zoë")), {}), 7);
    EXPECT_TRUE(MonsterPictures::ReadBitmap("Zoë", "Head") == painted[0]);
    EXPECT_TRUE(MonsterPictures::ReadBitmap("Zoë", "Hat") == painted[1]);
}

}  // namespace
}  // namespace zibbo
