/*
 * Drives painting from finger input to the pixels on screen. `SetUp` builds a camera with a
 * `PaintController` and two cards, and `Press`, `Move` and `Release` each feed one input and step
 * one frame, so a test can count frames by its calls. Results are read through `Shown`, from the
 * picture the sprite renderer holds. The later tests cover press and release events, and paintings
 * that are prepared in the background.
 */
#include "engine/paint/PaintController.h"

#include <future>

#include "engine/input/Input.h"
#include "engine/paint/PaintSurface.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};

/// Two white cards of 100 pixels, one to a screen unit: `left` from (120, 430) and the mirrored `right` from (320,
/// 430).
class PaintControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With a camera size of 4.8 and 100 pixels to a world unit, the cards centre on (170, 480)
        // and (370, 480) on the screen. The bar across the top is there to catch touches.
        Build(R"(
- {name: Camera, Camera: {size: 4.8}, PaintController: {brushColor: "#ff0000", brushSize: 0.1}}
- {name: Left, position: [-1, 0], SpriteRenderer: }
- {name: Right, position: [1, 0], SpriteRenderer: {flipX: true}}
- {name: Canvas, Canvas: , children: [{name: Bar, rect: {anchor: fill-top, size: [0, 100]}, Image: }]}
)");
        left = AddCard("Left");
        right = AddCard("Right");
    }
    static Ref<PaintSurface> AddCard(const char* name) {
        const Ref<Node> node = Scenes::Find(name);
        node->Get<SpriteRenderer>()->sprite = Sprite::Create(std::make_shared<Texture>(Bitmap(100, 100, WHITE)));
        const Ref<PaintSurface> surface = node->Add<PaintSurface>();
        surface->Init();
        return surface;
    }
    // Screen y grows upwards and picture rows grow downwards: (140, 510) on the left card is
    // column 140 - 120 = 20 and row 530 - 510 = 20.
    static Pixel Shown(const Ref<PaintSurface>& surface, int x, int y) {
        return surface->node->Get<SpriteRenderer>()->Picture()->CopyPixels().At(x, y);
    }
    static void Press(Vec2 point, int finger = 0) {
        InputFeed::Press(finger, point);
        FrameLoop::Step();
    }
    static void Move(Vec2 point) {
        InputFeed::Move(0, point);
        FrameLoop::Step();
    }
    static void Release(int finger = 0) {
        InputFeed::Release(finger);
        FrameLoop::Step();
    }

    Ref<PaintSurface> left;
    Ref<PaintSurface> right;
};

TEST_F(PaintControllerTest, OneFastStrokeShowsAtOnceAndIsOneStepOnEverySurfaceItCrosses) {
    Press({140, 510});
    EXPECT_EQ(Shown(left, 20, 20), RED);
    EXPECT_FALSE(right->IsPainted());
    // One frame carries the finger from the left card over the gap to the right one, so the
    // stretch between must be filled in.
    Move({340, 510});
    Move({350, 510});
    Release();
    EXPECT_EQ(Shown(left, 99, 20), RED);
    // The brush is 10 pixels wide, so it reaches 5 rows from row 20 and row 27 stays white.
    EXPECT_EQ(Shown(left, 50, 27), WHITE);
    // The right card is mirrored: 340 and 350 on the screen fall near columns 80 and 70, so column
    // 75 is painted and 25 is not.
    EXPECT_EQ(Shown(right, 75, 20), RED);
    EXPECT_EQ(Shown(right, 25, 20), WHITE);

    for (const Ref<PaintSurface>& surface : {left, right}) {
        surface->GetPainting().Undo();
        FrameLoop::Step();
        EXPECT_EQ(Shown(surface, 90, 20), WHITE);
        EXPECT_FALSE(surface->GetPainting().CanUndo());
    }
}

TEST_F(PaintControllerTest, InterfaceDisabledSurfacesAndPinchesTakeNoPaint) {
    // A touch that begins on the bar belongs to the interface, even when it is then dragged down
    // across the left card.
    Press({170, 950});
    Move({170, 400});
    Release();

    right->SetEnabled(false);
    Press({370, 480});
    // A second finger makes this a pinch. The first finger must not start painting when the second
    // has lifted, though it then moves over the enabled card.
    Press({170, 480}, 1);
    Release(1);
    Move({170, 480});
    Release();
    EXPECT_FALSE(left->GetPainting().CanUndo());
    EXPECT_FALSE(right->GetPainting().CanUndo());
}

TEST_F(PaintControllerTest, BucketFillsOnlyWhereTheFingerLands) {
    PaintController::Current()->tool = PaintTool::Bucket;
    Press({170, 480});
    Move({370, 480});
    Release();
    EXPECT_EQ(Shown(left, 0, 99), RED);
    EXPECT_EQ(Shown(right, 50, 50), WHITE);
}

class StrokeCounter : public Component {
public:
    void OnPress() { ++presses; }
    void OnRelease() { ++releases; }

    int presses = 0;
    int releases = 0;
};

TEST_F(PaintControllerTest, PressIsHeardOnEveryHeldFrameAndReleaseOnceEvenIfDisabled) {
    const Ref<StrokeCounter> counter = left->node->Add<StrokeCounter>();
    left->onPress.Add(counter.Get(), &StrokeCounter::OnPress);
    left->onRelease.Add(counter.Get(), &StrokeCounter::OnRelease);
    Press({170, 480});
    FrameLoop::Step();
    FrameLoop::Step();
    left->SetEnabled(false);
    Release();
    FrameLoop::Step();
    // One frame from `Press` and two more steps make 3. The extra step after `Release` would show
    // a release that is told twice.
    EXPECT_EQ(counter->presses, 3);
    EXPECT_EQ(counter->releases, 1);

    const Ref<SpriteRenderer> renderer = left->node->Get<SpriteRenderer>();
    DestroyImmediate(left);
    // Destroying the surface gives the renderer its sprite's own texture back.
    EXPECT_EQ(renderer->Picture(), renderer->sprite->GetTexture());
}

TEST_F(PaintControllerTest, APaintingMadeAsideTakesPaintOnlyOnceItHasCome) {
    // As in the window, the frames do not wait for it.
    FrameLoop::takesNoTime = false;
    const Ref<SpriteRenderer> renderer = left->node->Get<SpriteRenderer>();
    const Shared<Texture> drawing = renderer->sprite->GetTexture();
    std::promise<void> gate;
    // The work blocks until the gate opens, which holds the painting unfinished for as long as the
    // test needs. The future is shared because a lambda that holds a plain one can't be copied.
    left->InitAside([opened = gate.get_future().share()](Painting& painting) {
        opened.wait();
        painting.AddLayer("paint");
    });
    Press({140, 510});
    Release();
    EXPECT_TRUE(left->IsInitialised() && !left->IsReady());
    EXPECT_EQ(renderer->Picture(), drawing);

    // Asked for, it is waited for.
    gate.set_value();
    // `GetPainting` waits for the work to end. The two layers are the drawing and the one added by
    // the work.
    EXPECT_EQ(left->GetPainting().LayerCount(), 2);
    EXPECT_EQ(renderer->Picture(), left->GetPainting().Result());
    // The stroke made before the painting had come is dropped, not kept and drawn later.
    EXPECT_EQ(Shown(left, 20, 20), WHITE);
    Press({140, 510});
    Release();
    EXPECT_EQ(Shown(left, 20, 20), RED);

    // Frames that take no time wait for it, and the first one shows it.
    FrameLoop::takesNoTime = true;
    right->InitAside();
    FrameLoop::Step();
    ASSERT_TRUE(right->IsReady());
    EXPECT_EQ(right->node->Get<SpriteRenderer>()->Picture(), right->GetPainting().Result());
}

}  // namespace
}  // namespace engine
