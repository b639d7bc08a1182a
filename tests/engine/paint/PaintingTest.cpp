/*
 * Tests the painting itself, without input or scene: brush, bucket, eraser, layers, undo and
 * saving. Most tests start from a page with the drawing as layer 0 and a paint layer above it,
 * blended so that the darker colour shows and the lines stay visible through paint. The helpers
 * `Stroke` and `Fill` close each action with `EndStroke`, while tests that call `Brush` directly
 * leave the stroke open on purpose. Colours are checked on `Seen`, a fresh copy of the blended
 * result.
 */
#include "engine/paint/Painting.h"

#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel RED{230, 40, 40, 255};
constexpr Pixel YELLOW{250, 220, 60, 255};

/// A card with a clear margin of 10, cut in two by a line from x = 46 to 53 whose outer pixels are pale.
Bitmap TwoRooms() {
    Bitmap card(100, 100);
    card.Paste(Bitmap(80, 80, WHITE), 10, 10);
    card.Paste(Bitmap(8, 80, {200, 200, 200, 255}), 46, 10);
    card.Paste(Bitmap(6, 80, BLACK), 47, 10);
    return card;
}

Painting ColouringPage(const Bitmap& drawing) {
    Painting painting(drawing);
    painting.SetLayerBlend(painting.AddLayer("toPaint", painting.LayerSource(0)), LayerBlend::DarkerColor);
    return painting;
}

class PaintingTest : public EngineTest {
protected:
    Bitmap Seen() { return painting.Result()->CopyPixels(); }
    void Stroke(Vec2 from, Vec2 to, Pixel color) {
        painting.Brush(from, to, 8, color);
        painting.EndStroke();
    }
    void Fill(Vec2 point, Pixel color, float tolerance = 1) {
        painting.Fill(point, color, tolerance);
        painting.EndStroke();
    }
    void MergeLineArt() {
        // Lays the drawing over the paint as a layer of its own and merges it down, so the paint
        // layer then holds the lines as well.
        painting.SetLayerBlend(painting.AddLayer("", painting.LayerImage(0)), LayerBlend::DarkerColor);
        painting.MergeLayers();
    }

    Painting painting = ColouringPage(TwoRooms());
};

TEST_F(PaintingTest, BrushIsUnbrokenStaysInsideAndGoesUnderTheLines) {
    // Both ends lie far outside the card, so the stroke must be cut to it without leaving gaps.
    Stroke({-500, 50}, {600, 50}, RED);
    for (int x = 0; x < 100; ++x) {
        const Pixel seen = Seen().At(x, 50);
        if (x < 10 || x >= 90) {
            EXPECT_EQ(seen.a, 0) << x;
        } else {
            // The pale pixels at x = 46 and 53 are lighter than the paint and turn red. The black
            // ones from 47 to 52 are darker and stay.
            EXPECT_EQ(seen, x >= 47 && x < 53 ? BLACK : RED) << x;
        }
    }
    // The 8 given to the brush is a radius: row 59 is 9 rows from the stroke.
    EXPECT_EQ(Seen().At(20, 59), WHITE);
}

TEST_F(PaintingTest, BrushIsRoundAndItsEdgeStaysSoftHoweverOftenItPasses) {
    painting.Brush({30, 30}, {30, 30}, 8, RED);
    const Bitmap once = Seen();
    // From the centre, (36, 30) is 6 away and fully red, (36, 36) is about 8.5 away and bare, and
    // (35, 35) at about 7.1 lies in the soft edge.
    EXPECT_EQ(once.At(36, 30), RED);
    EXPECT_EQ(once.At(36, 36), WHITE);
    EXPECT_GT(once.At(35, 35).g, RED.g);
    EXPECT_LT(once.At(35, 35).g, WHITE.g);
    // The stroke is still open, so a second pass must not add to the half-covered edge pixels and
    // harden them.
    painting.Brush({30, 30}, {30, 30}, 8, RED);
    EXPECT_TRUE(Seen() == once);
}

TEST_F(PaintingTest, LightPaintCoversDarkPaintAndTheEraserBaresThePaper) {
    Stroke({20, 50}, {80, 50}, RED);
    MergeLineArt();
    Stroke({20, 50}, {20, 50}, YELLOW);
    painting.Erase({50, 50}, {80, 50}, 8);
    EXPECT_EQ(Seen().At(20, 50), YELLOW);
    EXPECT_EQ(Seen().At(35, 50), RED);
    // The eraser clears the paint layer, including the lines merged into it, but the line in the
    // drawing below still shows.
    EXPECT_EQ(Seen().At(50, 50), BLACK);
    EXPECT_EQ(Seen().At(70, 50), WHITE);
}

TEST_F(PaintingTest, BucketSpreadsOverAnyPaintAndStopsAtLinesWithoutARim) {
    // Black paint lies right across the room. The bucket must still run through it to row 89, as
    // its borders come from the drawing and not from paint.
    Stroke({0, 50}, {40, 50}, BLACK);
    Fill({20, 20}, RED);
    for (const int y : {10, 50, 89}) {
        for (int x = 10; x <= 46; ++x) {
            ASSERT_EQ(Seen().At(x, y), RED) << x << ", " << y;
        }
        EXPECT_EQ(Seen().At(48, y), BLACK);
        EXPECT_EQ(Seen().At(54, y), WHITE);
    }
}

TEST_F(PaintingTest, TapOnALineFillsTheNearestAreaAndOneOutsideFillsNothing) {
    EXPECT_FALSE(painting.Fill({5, 5}, RED, 1));
    EXPECT_FALSE(painting.CanUndo());
    // The point is on the black line, 1.5 from the right room's pale edge and over 4 from the left
    // one's, so the right room is filled.
    Fill({51.5F, 30}, RED);
    EXPECT_EQ(Seen().At(70, 70), RED);
    EXPECT_EQ(Seen().At(30, 30), WHITE);
}

TEST(PaintingFillTest, EveryAreaOfADrawingOfMoreThanAByteCanNameFillsOnItsOwn) {
    // Rooms of 4 x 4 between lines a pixel wide, 17 to a side: 289 areas, numbered row by row.
    constexpr int ROOMS = 17;
    // Four pixels of room and one of line. Room 20, for example, is column 3 of row 1, and its
    // centre is (3 * 5 + 3, 1 * 5 + 3) = (18, 8).
    constexpr int PITCH = 5;
    Bitmap grid(ROOMS * PITCH + 1, ROOMS * PITCH + 1, BLACK);
    for (int row = 0; row < ROOMS; ++row) {
        for (int column = 0; column < ROOMS; ++column) {
            grid.Paste(Bitmap(PITCH - 1, PITCH - 1, WHITE), column * PITCH + 1, row * PITCH + 1);
        }
    }
    const auto centre = [](int room) { return Vec2(room % ROOMS * PITCH + 3, room / ROOMS * PITCH + 3); };
    // Room 288 has a number that does not fit in a byte: cut to 8 bits it would be 32, and the
    // wrong room would fill. Room 7 does fit.
    for (const int room : {ROOMS * ROOMS - 1, 7}) {
        Painting painting = ColouringPage(grid);
        ASSERT_TRUE(painting.Fill(centre(room), RED, 1));
        const Bitmap seen = painting.Result()->CopyPixels();
        for (int other = 0; other < ROOMS * ROOMS; ++other) {
            const Vec2 at = centre(other);
            ASSERT_EQ(seen.At(static_cast<int>(at.x), static_cast<int>(at.y)), other == room ? RED : WHITE)
                << "filled " << room << ", looked at " << other;
        }
    }
}

TEST_F(PaintingTest, LowToleranceStopsAtOtherPaint) {
    // The stroke splits the left room in two. At a tolerance of 0.1 the red stops the fill, so the
    // lower half at row 80 stays white.
    Stroke({0, 50}, {100, 50}, RED);
    Fill({20, 20}, YELLOW, 0.1F);
    EXPECT_EQ(Seen().At(40, 12), YELLOW);
    EXPECT_EQ(Seen().At(20, 50), RED);
    EXPECT_EQ(Seen().At(20, 80), WHITE);
}

TEST_F(PaintingTest, DarkerColourTakesOneWholeColourAndAMergeDoesNotFlatten) {
    Fill({20, 20}, RED);
    painting.SetLayerBlend(painting.AddLayer("Over"), LayerBlend::DarkerColor);
    constexpr Pixel BLUE{20, 60, 255, 255};
    Stroke({20, 20}, {20, 20}, BLUE);
    Stroke({20, 70}, {20, 70}, YELLOW);
    painting.MergeLayers();
    EXPECT_EQ(painting.LayerCount(), 2);
    EXPECT_EQ(painting.ActiveLayer(), 1);
    // The blend picks one of the two colours whole. Taking the lower value of each channel would
    // give (20, 40, 40), which is neither. Nor do channels count equally, as the sums 335 for blue
    // and 310 for red would favour red.
    EXPECT_EQ(Seen().At(20, 20), BLUE);
    EXPECT_EQ(Seen().At(20, 70), RED);
    // The merge joins the upper layers and leaves the drawing in layer 0 untouched.
    EXPECT_EQ(painting.LayerImage(0).At(20, 20), WHITE);
}

TEST_F(PaintingTest, UndoAndRedoWalkWholeStrokesWithTheirMergesUpToTheLimit) {
    painting.SetUndoLimit(2);
    std::vector<Bitmap> after;
    for (const float y : {20, 50, 80}) {
        painting.Brush({10, y}, {50, y}, 8, RED);
        // The brush stroke above is still open here, and it must join the group: a single undo
        // takes back both halves of the line and the merge.
        painting.BeginGroup();
        Stroke({50, y}, {90, y}, RED);
        MergeLineArt();
        painting.EndGroup();
        after.push_back(Seen());
    }
    painting.Undo();
    EXPECT_TRUE(Seen() == after[1]);
    painting.Undo();
    EXPECT_TRUE(Seen() == after[0]);
    // Three steps were made and the limit is 2, so the first can't be undone any more.
    EXPECT_FALSE(painting.CanUndo());
    painting.Redo();
    EXPECT_TRUE(Seen() == after[1]);
    Fill({20, 20}, YELLOW);
    // New paint after an undo drops the steps that could have been redone.
    EXPECT_FALSE(painting.CanRedo());
}

TEST_F(PaintingTest, SavedPieceLoadsAndSavesToTheSamePixels) {
    const Bitmap head = Assets::Get<Sprite>("monsters/fuzzy/head")->GetTexture()->CopyPixels();
    painting = ColouringPage(head);
    Fill({385, 500}, YELLOW);
    Stroke({0, 300}, {770, 600}, RED);
    // Saved as a monster is: drawn a band of rows at a time, without the whole picture in memory.
    const Bitmap saved = *Bitmap::DecodePng(painting.Result()->EncodePng());
    ASSERT_TRUE(saved == Seen());
    // Had the paint changed nothing, the comparisons below would hold without proving anything.
    ASSERT_FALSE(saved == head);

    painting = ColouringPage(head);
    // The saved picture already contains the lines. Blending it with the same drawing must not
    // darken them a second time.
    painting.SetLayerPicture(1, saved);
    EXPECT_TRUE(Seen() == saved);

    // As a saved monster is opened: the layer is made on another thread, by a maker that outlives its painting.
    std::optional<Painting::LayerMaker> lay = ColouringPage(head).MakerOfLayers();
    painting = ColouringPage(head);
    painting.SetLayerImage(1, (*lay)(saved));
    EXPECT_TRUE(Seen() == saved);
    // A layer image of another size than the painting is refused.
    EXPECT_THROW(painting.SetLayerImage(1, TiledImage(10, 10)), std::invalid_argument);
}

}  // namespace
}  // namespace engine
