/*
 * Draws small scenes into an offscreen window and checks single pixels, whole shots, or the
 * window's counts of texture bytes, kept batches and drawn area. Shoot builds the scene on its
 * first call, runs one frame and captures it; later calls draw the scene as the test has changed
 * it. Upright, the picture is 540 by 960 and the camera shows 100 pixels to a unit, so world (x,
 * y) lies at pixel (270 + 100x, 480 - 100y), with rows counted downwards.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <ranges>

#include "engine/paint/Painting.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Paths.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Also the colour of a shot where nothing is drawn.
constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

/// A world unit is 100 pixels, and every sprite renderer without a sprite is a white square of that size.
class WindowTest : public EngineTest {
protected:
    Bitmap Shoot(const std::string& yaml = "") {
        // The camera tells whether the scene has been built. Text passed once there is one is
        // ignored, so a test that needs more nodes later has to call Build itself. Nodes built
        // before the first call stay as they are.
        if (!Camera::Main()) Build("- {name: Camera, Camera: {size: 4.8}}\n" + yaml);
        for (const Ref<SpriteRenderer>& renderer : Scenes::FindAll<SpriteRenderer>()) {
            // Renderers that already have a sprite keep it, so a test may set its own before or
            // between shots.
            if (!renderer->sprite) renderer->sprite = Sprite::Create(square);
        }
        FrameLoop::Step();
        return window.Capture();
    }

    Window window{{.offscreen = true}};
    // Shared by all renderers without a sprite of their own, so one edit to it changes them all.
    Shared<Texture> square = std::make_shared<Texture>(Bitmap(100, 100, {255, 255, 255, 255}));
};

TEST_F(WindowTest, DrawsByLayerThenOrderThenDepthThenTreeAndGroupsAsOne) {
    // Each pair shares a spot, and green should win by one rule: the Head layer beats an order of
    // 9; order 1 beats being nearer; depth 0 beats depth 1 although it comes first in the tree;
    // the later node beats the earlier, with the disabled red one left out. In the last pair the
    // UI layer counts only inside its group, and the group as a whole lies below order 1.
    const Bitmap shot = Shoot(R"(
- {position: [0, 4], SpriteRenderer: {color: "#00ff00", sortingLayer: Head}}
- {position: [0, 4], SpriteRenderer: {color: "#ff0000", sortingOrder: 9}}
- {position: [0, 2, 5], SpriteRenderer: {color: "#00ff00", sortingOrder: 1}}
- {position: [0, 2], SpriteRenderer: {color: "#ff0000"}}
- {position: [0, 0], SpriteRenderer: {color: "#00ff00"}}
- {position: [0, 0, 1], SpriteRenderer: {color: "#ff0000"}}
- {position: [0, -2], SpriteRenderer: {color: "#ff0000"}}
- {position: [0, -2], SpriteRenderer: {color: "#00ff00"}}
- {position: [0, -2], SpriteRenderer: {color: "#ff0000", enabled: false}}
- {position: [0, -4], SpriteRenderer: {color: "#00ff00", sortingOrder: 1}}
- {position: [0, -4], SortingGroup: , children: [{SpriteRenderer: {color: "#ff0000", sortingLayer: UI}}]}
)");
    // The rows of world heights 4, 2, 0, -2 and -4.
    for (const int y : {80, 280, 480, 680, 880}) {
        EXPECT_EQ(shot.At(270, y), GREEN) << y;
    }
}

TEST_F(WindowTest, EditedPixelsShowUprightMirroredAndAtEverySize) {
    Shoot(R"(
- {SpriteRenderer: }
- {position: [0, 2], rotation: [0, 180, 0], SpriteRenderer: }
- {position: [0, -2], scale: 0.2, SpriteRenderer: }
- {position: [0, -4], scale: 0, SpriteRenderer: }
)");
    // The first shot has already drawn this texture, so the edit has to reach a copy in use. It
    // turns the upper left quarter red.
    square->Edit({0, 0, 50, 50}).Paste(Bitmap(50, 50, RED), 0, 0);
    const Bitmap shot = Shoot();
    // The square covers x 220 to 319 and y 430 to 529, so this is its very first pixel and the
    // next check lies just outside.
    EXPECT_EQ(shot.At(220, 430), RED);
    EXPECT_EQ(shot.At(219, 430), BLACK);
    // Turned about the y axis, the red quarter is on the right, from x 270 to 319.
    EXPECT_EQ(shot.At(300, 250), RED);
    // At a scale of 0.2 the square is 20 pixels wide from (260, 670), and its red quarter is 10.
    EXPECT_EQ(shot.At(264, 674), RED);
    EXPECT_EQ(shot.At(270, 880), BLACK);
}

TEST_F(WindowTest, APaintingIsPatchedWhereItChangedAndLooksAsIfDrawnWholeAtEverySize) {
    // On the left the painting's own picture, on the right a plain copy of what it shows; at full size and small.
    Shoot(R"(
- {position: [-1, 2], SpriteRenderer: }
- {position: [1, 2], SpriteRenderer: }
- {position: [-1, -2], scale: 0.2, SpriteRenderer: }
- {position: [1, -2], scale: 0.2, SpriteRenderer: }
)");
    // The order matches the text above, so even indexes are on the left and odd ones on the right.
    const std::vector<Ref<SpriteRenderer>> renderers = Scenes::FindAll<SpriteRenderer>();
    // Not a whole number of tiles along either side.
    Bitmap card(130, 100);
    // Leaves a rim of 5 pixels around the white card.
    card.Paste(Bitmap(120, 90, {255, 255, 255, 255}), 5, 5);
    Painting painting(card);
    const auto expectSame = [&](const std::string& after) {
        // A new texture for each comparison, so the right side is made whole from the current
        // pixels while the left shows the painting's own result.
        const auto plain = std::make_shared<Texture>(painting.Result()->CopyPixels());
        for (int i = 0; i < 4; ++i) {
            renderers[i]->SetPicture(i % 2 == 0 ? painting.Result() : plain);
        }
        const Bitmap shot = Shoot();
        int differ = 0;
        for (int y = 0; y < shot.Height(); ++y) {
            // Each on the left and the room about it, beside the same on the right.
            for (int x = 100; x < 240; ++x) {
                // The centres are at x 170 and 370, hence the 200 between the sides. The card
                // reaches from 105 to 235, so the loop also catches stray pixels just beyond its
                // rim.
                differ += shot.At(x, y) != shot.At(x + 200, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differ, 0) << after;
    };
    expectSame("when first drawn");
    painting.Brush({20, 10}, {110, 70}, 6, RED);
    painting.EndStroke();
    expectSame("after a stroke over several rows of tiles");
    painting.Brush({125, 95}, {128, 60}, 4, BLUE);
    // Both lines come before a single EndStroke, so they are one stroke to Undo.
    painting.Brush({3, 3}, {10, 90}, 4, GREEN);
    painting.EndStroke();
    expectSame("after strokes at the edges");
    painting.Undo();
    expectSame("after an undo");
    const Bitmap seen = painting.Result()->CopyPixels();
    // The red line passes x 60 at 10 + 40 * 60 / 90, about 37, and belongs to the stroke before.
    // The green line crossed (6, 50), which has to be white again.
    EXPECT_EQ(seen.At(60, 37), RED);
    EXPECT_EQ(seen.At(6, 50), Pixel(255, 255, 255, 255));
}

TEST_F(WindowTest, OnlyTheSizesDrawnWhenAPictureIsCopiedAreMadeSaveForOneThatPopsUpOrShrinksFar) {
    // Bytes of square pictures with the given sides, to compare with what the window reports.
    const auto bytesOf = [](std::initializer_list<int> sides) {
        std::size_t bytes = 0;
        for (const int side : sides)
            bytes += sizeof(Pixel) * side * side;
        return bytes;
    };
    Shoot("- {SpriteRenderer: }");
    const Ref<SpriteRenderer> renderer = Scenes::FindAll<SpriteRenderer>().front();
    // Taken after the first shot, so that the shared white square is left out of the sums.
    const std::size_t before = window.TextureBytes();
    const auto bytesAtScale = [&](const Shared<Texture>& texture, float scale) {
        renderer->sprite = Sprite::Create(texture, {0.5F, 0.5F}, 100);
        renderer->node->SetLocalScale(scale);
        const Bitmap shot = Shoot();
        EXPECT_EQ(shot.At(270, 480), RED) << "at a scale of " << scale;
        return window.TextureBytes() - before;
    };
    const auto picture = std::make_shared<Texture>(Bitmap(256, 256, RED));
    // Sides of 256, 128, 64, 32 and 16.
    ASSERT_EQ(picture->LevelCount(), 5);
    EXPECT_EQ(bytesAtScale(picture, 1), bytesOf({256})) << "at its full size";
    // About 115 pixels wide, already less than the 128 level, yet still drawn from the full size.
    // At 0.1 it is about 26 pixels, and the smaller levels are made.
    EXPECT_EQ(bytesAtScale(picture, 0.45F), bytesOf({256})) << "a little smaller, from the full size";
    EXPECT_EQ(bytesAtScale(picture, 0.1F), bytesOf({256, 128, 64, 32, 16})) << "much smaller: every size";

    const auto popping = std::make_shared<Texture>(Bitmap(256, 256, RED));
    // Textures that are no longer drawn still hold their bytes, so what earlier ones take has to
    // be subtracted from each new total.
    const std::size_t first = bytesOf({256, 128, 64, 32, 16});
    // Starting at about 13 pixels, the picture is taken to be growing and gets the levels below
    // full size. Only the 256 level is added when it reaches that size.
    EXPECT_EQ(bytesAtScale(popping, 0.05F) - first, bytesOf({128, 64, 32, 16})) << "from nothing: all it will pass";
    EXPECT_EQ(bytesAtScale(popping, 1) - first, bytesOf({256, 128, 64, 32, 16})) << "grown to its full size";

    const auto small = std::make_shared<Texture>(Bitmap(256, 256, RED));
    // By now `picture` and `popping` hold all five levels each.
    const std::size_t second = 2 * first;
    // About 51 pixels wide, so the 64 level is enough.
    EXPECT_EQ(bytesAtScale(small, 0.2F) - second, bytesOf({64})) << "small: only that size";
}

TEST_F(WindowTest, OfThePicturesLeftUnusedTogetherTheSmallestAreDroppedFirst) {
    constexpr std::size_t MIB = 1 << 20;
    // Seen through, so that none hides the others.
    const auto picture = [](int side) { return std::make_shared<Texture>(Bitmap(side, side, {255, 0, 0, 128})); };
    Shoot("- {SpriteRenderer: }\n- {SpriteRenderer: }");
    const std::vector<Ref<SpriteRenderer>> renderers = Scenes::FindAll<SpriteRenderer>();
    // At 4 bytes a pixel these take 16, 4, 4 and 1 MiB. The vector keeps the textures alive, so
    // bytes that go were dropped by the window and not because their owner let go.
    const std::vector pictures{picture(2048), picture(1024), picture(1024), picture(512)};
    const auto draw = [&](int first) {
        for (int i = 0; i < 2; ++i)
            renderers[i]->sprite = Sprite::Create(pictures[first + i], {0.5F, 0.5F}, 100);
        Shoot();
        return window.TextureBytes();
    };
    ASSERT_GE(draw(0), 20 * MIB);
    // The second pair adds 5 MiB to the 20. Dropping the idle 4 MiB picture leaves 21, while
    // dropping the 16 MiB one would leave 9.
    EXPECT_GE(draw(2), 21 * MIB) << "the large one stays, as dropping the other was enough to keep to the budget";
}

TEST_F(WindowTest, PicturesUnderACoverAreReadiedAFewAFrameAndDrawnWholeOnceItGoes) {
    // Drawn at their full size, so that together they are more than a frame readies; one is read from its file.
    const auto striped = [](Pixel colour) {
        Bitmap bitmap(512, 512, colour);
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < bitmap.Width(); ++x) {
                // Division comes before the exclusive or, and the result stays within 255. The
                // pattern changes every two rows and every four columns, so misplaced pixels show
                // in the comparison at the end.
                bitmap.At(x, y).g = static_cast<std::uint8_t>(y / 2 ^ x / 4);
            }
        }
        return std::make_shared<Texture>(std::move(bitmap));
    };
    std::vector<Shared<Texture>> pictures;
    // Colours repeat, but each call makes a texture of its own, so nothing is shared between the
    // six.
    for (const Pixel colour : {RED, BLUE, BLACK, RED, BLUE, BLACK}) {
        pictures.push_back(striped(colour));
    }
    pictures.push_back(std::make_shared<Texture>(Paths::Baked() / "lobby/lair.webp"));
    // An order of 1 puts the cover over the pictures added below, which keep order 0.
    Shoot("- {SpriteRenderer: {sortingOrder: 1}}");
    const Ref<SpriteRenderer> cover = Scenes::FindAll<SpriteRenderer>().front();
    cover->sprite = Sprite::Create(std::make_shared<Texture>(Paths::Baked() / "loading/plain.webp"), {0.5F, 0.5F}, 100);
    std::vector<Ref<SpriteRenderer>> shown;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Goes through Build, since Shoot ignores text once there is a camera. The centres run
        // from height 3.5 down to -2.5.
        shown.push_back(
            Build("- {position: [0, " + std::to_string(3.5F - i) + "], SpriteRenderer: }")->Get<SpriteRenderer>());
        shown.back()->sprite = Sprite::Create(pictures[i], {0.5F, 0.5F}, i + 1 < pictures.size() ? 100 : 400);
    }
    const auto shoot = [&] {
        FrameLoop::Step();
        return window.Capture();
    };

    shoot();
    const std::size_t unasked = window.TextureBytes();
    shoot();
    // Two frames have passed with the pictures in the scene and under the cover.
    EXPECT_EQ(window.TextureBytes(), unasked) << "nothing hidden is made unasked";
    std::vector<std::size_t> bytes{unasked};
    // Asks again before each frame until nothing is left to ready. The limit makes a window that
    // never finishes fail the check below instead of hanging the test.
    while (!Window::ReadyHidden() && bytes.size() < 10'000) {
        shoot();
        bytes.push_back(window.TextureBytes());
    }
    ASSERT_FALSE(Window::IsReadyingHidden());
    EXPECT_LT(bytes[1], bytes.back()) << "the first frame asked made only some";
    // Counts the frames in which the bytes grew over the frame before, hence the start at 1.
    EXPECT_GT(
        std::ranges::count_if(std::views::iota(1U, bytes.size()), [&](auto i) { return bytes[i] > bytes[i - 1]; }), 1)
        << "and later ones the rest, in more than one frame";

    cover->node->SetActive(false);
    const Bitmap uncovered = shoot();
    // Equal totals mean that the first frame without the cover had no texture work left to do.
    EXPECT_EQ(window.TextureBytes(), bytes.back()) << "nothing was left to make as the cover went";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // New textures with the same content have nothing prepared, so they are made in the frame
        // that first draws them. The last is read from its file again, like the one it replaces.
        const Shared<Texture> copy = i + 1 < pictures.size()
                                         ? std::make_shared<Texture>(pictures[i]->CopyPixels())
                                         : std::make_shared<Texture>(Paths::Baked() / "lobby/lair.webp");
        shown[i]->sprite = Sprite::Create(copy, {0.5F, 0.5F}, i + 1 < pictures.size() ? 100 : 400);
    }
    const Bitmap drawnAtOnce = shoot();
    EXPECT_TRUE(uncovered == drawnAtOnce) << "the same to the pixel as pictures made as they were first drawn";
}

TEST_F(WindowTest, ClearPixelsLeaveNoFringeAndAdditiveLightAdds) {
    // Clear on the right, but with green stored under the zero alpha. Blending the two pixels
    // without regard to alpha would let that green show.
    Bitmap edge(2, 1, {0, 255, 0, 0});
    edge.At(0, 0) = RED;
    // One pixel to a unit stretches the two pixels over 200, which puts the middle of the blend at
    // x 270.
    const Shared<Sprite> soft = Sprite::Create(std::make_shared<Texture>(edge), {0.5F, 0.5F}, 1);
    // Built and given its sprite before Shoot, which would otherwise hand it the white square.
    Build("- {SpriteRenderer: }")->Get<SpriteRenderer>()->sprite = soft;
    const Bitmap shot = Shoot(R"(
- {position: [0, 2], SpriteRenderer: {color: "#ff0000"}}
- {position: [0, 2], SpriteRenderer: {color: "#0000ff", blend: Additive}}
)");
    // Halfway between opaque red and nothing, over black: 255 / 2.
    EXPECT_NEAR(shot.At(270, 480).r, 128, 4);
    EXPECT_EQ(shot.At(270, 480).g, 0);
    EXPECT_EQ(shot.At(270, 280), (Pixel{255, 0, 255, 255}));
}

TEST_F(WindowTest, PictureTurnsWithTheScreenAndAgreesWithTheCamera) {
    Shoot(R"(- {position: [3, 1], scale: 0.2, SpriteRenderer: {color: "#0000ff"}})");
    Screen::SetOrientation(Orientation::Landscape);
    const Ref<Camera> camera = Camera::Main();
    // Half of 540 at 100 pixels to a unit, so the scale stays the same in landscape.
    camera->size = 2.7F;
    camera->node->SetPosition(Vec2(1, -1));
    const Bitmap shot = Shoot();
    ASSERT_EQ(shot.Area(), (PixelRect{0, 0, 960, 540}));
    // The middle of the picture, (480, 270), is now world (1, -1). The square at (3, 1) is
    // therefore centred on (680, 70) and 20 pixels high, starting at row 60.
    EXPECT_EQ(shot.At(680, 62), BLUE);
    EXPECT_EQ(shot.At(680, 58), BLACK);
    // Screen positions count upwards from the bottom: row 70 from the top is 540 - 70 = 470.
    EXPECT_LT(glm::distance(camera->ScreenToWorld(Vec2(680, 470)), Vec2(3, 1)), 0.001F);
}

TEST_F(WindowTest, LinesAndTrailsFollowTheirPathsAndTrailsFade) {
    Shoot(R"(
- LineRenderer: {points: [[-2, 0], [0, 0], [0, 2]], startColor: "#ff0000", endColor: "#ff0000"}
- {name: Comet, position: [-2, -2], TrailRenderer: {startColor: "#0000ff", endColor: "#0000ff"}}
)");
    // Moved after the first frame has seen the comet at its start, so that the trail has two ends
    // to join.
    Scenes::Find("Comet")->Move(Vec2(4, 0));
    const Bitmap shot = Shoot();
    EXPECT_EQ(shot.At(170, 480), RED);
    // Just outside the bend at (270, 480), where two plain strips would leave a notch.
    EXPECT_EQ(shot.At(273, 483), RED);
    EXPECT_EQ(shot.At(170, 488), BLACK);
    EXPECT_EQ(shot.At(270, 680), BLUE);
    FrameLoop::Run(0.5);
    // The middle of the trail, gone after half a second.
    EXPECT_EQ(Shoot().At(270, 680), BLACK);
}

TEST_F(WindowTest, AFrameIsShownOnlyWhenItsPictureChanged) {
    Shoot("- {name: Square, SpriteRenderer: }");
    const auto shown = [&] {
        FrameLoop::Step();
        // Render reports whether it showed a new picture. Each change below is followed by a frame
        // without one, to show that it counts only once.
        return window.Render();
    };
    EXPECT_TRUE(shown()) << "the first";
    EXPECT_FALSE(shown()) << "the same picture";
    Scenes::Find("Square")->Move(Vec2(0.5F, 0));
    EXPECT_TRUE(shown()) << "a move";
    // Half a unit is 50 pixels.
    EXPECT_EQ(window.LastMove(), 50);
    EXPECT_FALSE(shown());
    square->Edit({0, 0, 10, 10}).Paste(Bitmap(10, 10, RED), 0, 0);
    EXPECT_TRUE(shown()) << "new pixels in a texture";
    EXPECT_FALSE(shown());
    window.Expose();
    EXPECT_TRUE(shown()) << "a window that lost its picture";
}

TEST_F(WindowTest, WhatStaysStillIsKeptAndTheFrameIsTheSameToThePixel) {
    // A wall, a veil, soft light and added light behind a shape that moves, all with the colours that blending rounds.
    Shoot(R"(
- {name: Wall, scale: [5.4, 9.6], SpriteRenderer: {color: "#336699"}}
- {scale: [5.4, 9.6], SpriteRenderer: {color: "#ff990077"}}
- {position: [1, 1], scale: 3, SpriteRenderer: {color: "#40ff4033", blend: Additive}}
- {position: [-1, -1], scale: 2, SpriteRenderer: {color: "#8000ff5a"}}
- {name: Mover, position: [0, 2], SpriteRenderer: {color: "#ff0000b0", sortingOrder: 1}}
)");
    const auto mover = Scenes::Find("Mover");
    // A picture of its own, so that the shape that moves is drawn apart from what stays still.
    mover->Get<SpriteRenderer>()->sprite = Sprite::Create(std::make_shared<Texture>(Bitmap(50, 50, GREEN)));
    const Bitmap first = Shoot();
    const auto moved = [&](Vec2 step) {
        mover->Move(step);
        return Shoot();
    };
    moved(Vec2(1, 0));
    // The background has to stay still for more than one frame before it is kept, so the second
    // move is the first to gain from it.
    EXPECT_EQ(window.KeptBatches(), 0) << "still for one frame only";
    moved(Vec2(-1, 0));
    EXPECT_GT(window.KeptBatches(), 0);
    // The steps add up to zero, so this frame shows the same scene as `first`, but drawn over the
    // kept background.
    const Bitmap back = moved(Vec2(0));
    EXPECT_GT(window.KeptBatches(), 0);
    // Counts differing pixels with no tolerance: blending over a kept picture must round just as
    // blending in one go does.
    EXPECT_EQ(std::ranges::count_if(std::views::iota(std::size_t{0}, first.Pixels().size()),
                                    [&](std::size_t i) { return first.Pixels()[i] != back.Pixels()[i]; }),
              0);

    Scenes::Find("Wall")->Get<SpriteRenderer>()->color = {0, 0, 1, 1};
    // Only the wall and the veil reach this corner. The veil has no blue and an alpha of 119 /
    // 255, which leaves 255 * 136 / 255 of the wall's.
    EXPECT_NEAR(Shoot().At(20, 20).b, 136, 2) << "a change behind";
    // Wall and veil both draw this texture, so the kept background is out of date though no node
    // has changed.
    square->Edit({0, 0, 100, 100}).Paste(Bitmap(100, 100, BLACK), 0, 0);
    EXPECT_EQ(Shoot().At(20, 20), BLACK) << "new pixels";
}

TEST_F(WindowTest, AFrameDrawnWhereItChangedIsTheSameToThePixelAsOneDrawnWhole) {
    // Over a wall and soft light, shapes that move, turn, fade and come and go, two with a picture of their own so
    // that a batch comes and goes in the middle of the list.
    Shoot(R"(
- {scale: [5.4, 9.6], SpriteRenderer: {color: "#336699"}}
- {position: [1, 1], scale: 3, SpriteRenderer: {color: "#40ff4033", blend: Additive}}
- {name: Mover, position: [0, 2], SpriteRenderer: {color: "#ff0000b0", sortingOrder: 1}}
- {name: Spark, position: [-1, -2], scale: 0.3, SpriteRenderer: {color: "#00ff0080", sortingOrder: 2}}
- {name: Turner, position: [1, -3], SpriteRenderer: {color: "#ffffffc0", sortingOrder: 3}}
- {position: [-1, 3], scale: 0.5, SpriteRenderer: {color: "#ffff00", sortingOrder: 4}}
)");
    const Ref<Node> mover = Scenes::Find("Mover"), spark = Scenes::Find("Spark"), turner = Scenes::Find("Turner");
    spark->Get<SpriteRenderer>()->sprite = Sprite::Create(std::make_shared<Texture>(Bitmap(20, 20, GREEN)));
    turner->Get<SpriteRenderer>()->sprite = Sprite::Create(std::make_shared<Texture>(Bitmap(100, 100, BLUE)));
    Shoot();  // Their pictures are new, so this one is drawn whole.
    const auto differences = [](const Bitmap& a, const Bitmap& b) {
        return std::ranges::count_if(std::views::iota(std::size_t{0}, a.Pixels().size()),
                                     [&](std::size_t i) { return a.Pixels()[i] != b.Pixels()[i]; });
    };
    for (int step = 0; step < 24; ++step) {
        // Over 24 steps the mover climbs 3.12 units from height 2, so it ends partly beyond the
        // top edge.
        mover->Move(Vec2(step % 3 == 0 ? 0.37F : -0.21F, 0.13F));
        turner->Rotate(11);
        // The spark comes and goes on a different beat from the mover's fading, so the changes
        // meet in varying combinations.
        if (step % 4 == 1) spark->SetActive(!spark->IsActiveSelf());
        if (step % 5 == 2) mover->Get<SpriteRenderer>()->color.a = 0.3F + (0.1F * static_cast<float>(step % 7));
        const Bitmap inParts = Shoot();
        EXPECT_LT(window.LastDrawnShare(), 0.8F) << step;
        // No frame step comes between the two pictures, so they show the same moment. Exposing the
        // window makes it draw the whole picture, as the share of 1 confirms.
        window.Expose();
        ASSERT_TRUE(window.Render());
        EXPECT_EQ(window.LastDrawnShare(), 1) << step;
        ASSERT_EQ(differences(inParts, window.Capture()), 0) << step;
    }
    // A batch that comes or goes in the middle of the list costs its own pixels, not those of the batches after it.
    spark->SetActive(!spark->IsActiveSelf());
    Shoot();
    // The spark is about 6 pixels wide. Drawing the turner again as well would cost at least 10000
    // of 518400 pixels, or 0.019.
    EXPECT_LT(window.LastDrawnShare(), 0.01F);
}

using SpriteTest = EngineTest;

TEST_F(SpriteTest, ResolverFollowsItsLibraryAndKeepsTheSpriteWhenALabelIsMissing) {
    const Ref<Node> rig = Build(R"(
- SpriteLibrary: {asset: {categories: {Head: {B: monsters/robot/head, A: monsters/fuzzy/head}}}}
  children: [{SpriteRenderer: , SpriteResolver: {category: Head, label: A}}]
)");
    const Ref<SpriteRenderer> head = rig->GetInChildren<SpriteRenderer>();
    // Refused, so the sprite of label A stays in place.
    EXPECT_FALSE(rig->GetInChildren<SpriteResolver>()->SetCategoryAndLabel("Head", "C"));
    EXPECT_EQ(head->sprite->Key(), "monsters/fuzzy/head");
    EXPECT_EQ(head->sprite->Size(), Vec2(280, 280));
    // In the order written, not sorted.
    EXPECT_THAT(rig->Get<SpriteLibrary>()->GetAsset()->LabelNames("Head"), testing::ElementsAre("B", "A"));

    // This library knows only C, the label refused above. The resolver finds its sprite without
    // being asked again, so it has held on to that label.
    rig->Get<SpriteLibrary>()->SetAsset(FieldReader().Read<Shared<SpriteLibraryAsset>>(
        Value::ParseYaml("categories: {Head: {C: monsters/octo/head}}")));
    EXPECT_EQ(head->sprite->Key(), "monsters/octo/head");
}

TEST_F(SpriteTest, DamagedAndOversizedPicturesAreRefused) {
    const Bitmap picture(40, 30, RED);
    const std::string png = picture.EncodePng();
    EXPECT_TRUE(Texture::FromPng(png)->Pixels() == picture);
    // The limit is one less than the picture's width of 40.
    EXPECT_FALSE(Texture::FromPng(png, 39));
    EXPECT_FALSE(Texture::FromPng(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Texture::FromPng(""));
    std::string flipped = png;
    // The last 12 bytes of a PNG are its end chunk and the 4 before them a checksum, so this bit
    // sits at the end of the previous chunk's data. Header and length stay as they were.
    flipped[png.size() - 20] ^= 1;
    EXPECT_FALSE(Texture::FromPng(flipped));
}

TEST(DrawListTest, OnlyAnOpaqueRectangleOverTheWholePictureReplacesWhatIsBehindIt) {
    const Texture behind(Bitmap(1, 1, RED));
    const Texture backdrop(Paths::Baked() / "loading/plain.webp");
    const Texture rays(Paths::Baked() / "ui/rays.webp");
    static const Rect whole{0, 0, 100, 100};
    static const Color white{1, 1, 1, 1};
    // Draws `behind` first and then the quad in question, and looks whether `behind` is still the
    // first batch. `prepare` changes the list's state between the two; being a plain function
    // pointer, it takes only lambdas that capture nothing.
    const auto hides = [&](const Texture* texture, Rect area, Color color, void (*prepare)(DrawList&) = nullptr) {
        DrawList list;
        list.Begin(100, 100);
        list.AddQuad(&behind, whole, white);
        if (prepare) prepare(list);
        list.AddQuad(texture, area, color);
        return list.Batches().front().texture != &behind;
    };
    EXPECT_TRUE(hides(nullptr, whole, white));
    EXPECT_TRUE(hides(&backdrop, {-9, -9, 200, 200}, white));
    EXPECT_FALSE(hides(&rays, whole, white));
    // One row short of the picture, so a strip behind it would still be seen.
    EXPECT_FALSE(hides(&backdrop, {0, 0, 100, 99}, white));
    EXPECT_FALSE(hides(&backdrop, whole, {1, 1, 1, 0.9F}));
    EXPECT_FALSE(hides(&backdrop, whole, white, [](DrawList& list) { list.SetBlend(Blend::Additive); }));
    EXPECT_FALSE(hides(&backdrop, whole, white, [](DrawList& list) { list.PushClip({0, 0, 50, 100}); }));
    // Turned by 45 degrees, the quad no longer lies along the picture's sides and so replaces
    // nothing.
    EXPECT_FALSE(
        hides(&backdrop, whole, white, [](DrawList& list) { list.SetTransform({{1, 1}, {-1, 1}, {50, -50}}); }));
}

TEST_F(WindowTest, ALargePictureLooksTheSameFromItsHalfSizeCopy) {
    ASSERT_TRUE(std::filesystem::exists(Paths::Baked() / "ui/logo.half.webp"));
    const auto shootWith = [&](const Shared<Texture>& texture) {
        Scenes::FindAll<SpriteRenderer>().front()->sprite = Sprite::Create(texture, {0.5F, 0.5F}, 300);
        return Shoot();
    };
    // Makes the renderer that `shootWith` looks up.
    Shoot("- {SpriteRenderer: }");
    const auto logo = std::make_shared<Texture>(Paths::Baked() / "ui/logo.webp");
    const Bitmap fromCopy = shootWith(logo);
    // Built from bare pixels, this texture has no file and so no half-size file beside it; its
    // smaller sizes have to come from the full picture.
    const Bitmap halved = shootWith(std::make_shared<Texture>(logo->CopyPixels()));
    int different = 0;
    for (std::size_t i = 0; i < halved.Pixels().size(); ++i) {
        // The two routes need not agree exactly. A pixel counts only when its green differs by
        // more than 48, and fewer than 100 of the 518400 may do so.
        different += std::abs(halved.Pixels()[i].g - fromCopy.Pixels()[i].g) > 48 ? 1 : 0;
    }
    EXPECT_LT(different, 100);
}

}  // namespace
}  // namespace engine
