/*
 * Feeds raw touches and keys into the input, steps frames, and checks what buttons, lists,
 * sliders, fields and dropdowns make of them. The tests describe their controls as text, which the
 * fixture puts under a canvas, and then play fingers through two helpers that end with the finger
 * lifted. Button taps are counted in one shared counter, so tests compare either its running total
 * or its change.
 */
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// A control whose rect gives neither anchor nor position is centred on this point.
const Vec2 MIDDLE(270, 480);

class ControlsTest : public EngineTest {
protected:
    // Press, each move and release get a frame of their own, so that controls see them as separate
    // events. With 5 frames and a travel of 200 the finger moves 40 a frame and lifts exactly at
    // the end. With 0 frames the loop is skipped, and so is its division.
    static void Drag(Vec2 from, Vec2 travel, int frames) {
        InputFeed::Press(0, from);
        FrameLoop::Step();
        for (int frame = 1; frame <= frames; ++frame) {
            InputFeed::Move(0, from + travel * (static_cast<float>(frame) / static_cast<float>(frames)));
            FrameLoop::Step();
        }
        InputFeed::Release(0);
        FrameLoop::Step();
    }
    static void Tap(Vec2 point = MIDDLE) { Drag(point, {0, 0}, 0); }

    void BuildOnCanvas(const std::string& children) {
        // The text is appended right after "children:", so it must start with a line break and an
        // indented list, or with a space and a list in brackets.
        Build("- Canvas:\n  children:" + children);
        // Only the one button that Find returns is counted, and only if it exists by now; one
        // added later goes unheard.
        if (const Ref<Button> button = Scenes::Find<Button>()) {
            button->onClick.Add([this] { ++clicks; });
        }
        FrameLoop::Step();
    }
    /// A view 200 high over a button 1000 high.
    Ref<ScrollView> BuildList() {
        BuildOnCanvas(R"(
    - rect: {size: [200, 200]}
      ScrollView: {content: Content}
      children: [{name: Content, rect: {anchor: fill-top, size: [0, 1000]}, Image: {}, Button: {}}])");
        return Scenes::Find<ScrollView>();
    }

    int clicks = 0;
};

TEST_F(ControlsTest, ButtonHearsOnlyTapsThatNothingCoversOrLocks) {
    BuildOnCanvas(R"(
    - {name: Cover, rect: {anchor: fill}, Canvas: {sortingOrder: 1}, CanvasGroup: {}, Image: {color: clear}}
    - name: Group
      CanvasGroup:
      children: [{rect: {size: [100, 100]}, Image: {}, Button: {}}])");
    // The cover is fully transparent but still takes the touch, as its canvas sorts above the
    // button's. Clearing blocksTouches is what lets the next tap through.
    Tap();
    EXPECT_EQ(clicks, 0) << "covered";
    Scenes::Find("Cover")->Get<CanvasGroup>()->blocksTouches = false;
    Tap();
    EXPECT_EQ(clicks, 1);
    // The button reaches 50 to either side of the middle, so a finger lifted 200 away is well
    // outside it.
    Drag(MIDDLE, {200, 0}, 5);
    EXPECT_EQ(clicks, 1) << "lifted elsewhere";
    Scenes::Find("Group")->Get<CanvasGroup>()->interactable = false;
    Tap();
    EXPECT_EQ(clicks, 1) << "locked";
}

TEST_F(ControlsTest, AButtonTakesATapWhileItSpringsIntoPlace) {
    BuildOnCanvas(R"(
    - name: Panel
      rect: {size: [400, 400]}
      PopIn: {}
      children: [{rect: {anchor: bottom, pivot: [0.5, 0.5], size: [148, 88], position: [-88, 16]}, Image: {}, Button: {}}])");
    const Ref<Node> panel = Scenes::Find("Panel");
    const Ref<Node> button = Scenes::Find<Button>()->node;
    // Hiding and showing the panel starts its entrance afresh. The loop runs framesShown + 1
    // times, so even 0 gives the panel one frame before the finger lands. The button's centre is
    // read once, before the press, and the finger then stays at that point.
    const auto tapAsItShows = [&](int framesShown) {
        panel->SetActive(false);
        panel->SetActive(true);
        for (int frame = 0; frame <= framesShown; ++frame) {
            FrameLoop::Step();
        }
        // Held for a few frames, as a finger is; the button grows away from under it meanwhile.
        Drag(EventSystem::ScreenRect(*button).Center(), {0, 0}, 3);
    };
    for (const int framesShown : {0, 3, 10}) {
        const int before = clicks;
        tapAsItShows(framesShown);
        EXPECT_EQ(clicks, before + 1) << framesShown << " frames after it was shown";
    }
}

TEST_F(ControlsTest, AButtonHeldDownLooksPressedInItsOwnColoursAndTakesNoTapsUntilShownAgain) {
    BuildOnCanvas(" [{rect: {size: [100, 100]}, Image: {}, Button: {}}]");
    const Ref<Button> button = Scenes::Find<Button>();
    Tap();
    button->HoldDown();
    // Gives the dip time to reach its full depth before it is compared with pressedScale.
    FrameLoop::Run(0.2);
    EXPECT_TRUE(button->IsInteractable()) << "not dimmed";
    EXPECT_FLOAT_EQ(button->DipScale(), button->pressedScale);
    Tap();
    FrameLoop::Run(0.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->DipScale(), button->pressedScale) << "a finger lifted from it lets it go";
    // Switching the node off and on is what ends the hold, so the tap after it counts again.
    button->node->SetActive(false);
    button->node->SetActive(true);
    Tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AFingerAimedAtACoverThatGoesReachesNoControlThatWasUnderIt) {
    // The cover comes after the button in the list and therefore lies over it.
    BuildOnCanvas(R"(
    - {rect: {size: [100, 100]}, Image: {}, Button: {}}
    - {name: Cover, rect: {anchor: fill}, Image: {color: clear}, TouchShield: {}})");
    const Ref<Node> cover = Scenes::Find("Cover");
    const auto hide = [&] { cover->SetActive(false); };
    struct Case {
        const char* what;
        std::function<void()> taps;
        int clicks;
    };
    const std::vector<Case> cases{
        {"a finger down on it as it goes",
         [&] {
             InputFeed::Press(0, MIDDLE);
             FrameLoop::Step();
             hide();
             FrameLoop::Step();
             InputFeed::Release(0);
             FrameLoop::Step();
         },
         0},
        {"a finger that lands just after it went",
         [&] {
             hide();
             Tap();
         },
         0},
        {"a finger that lands a moment after it went",
         [&] {
             hide();
             FrameLoop::Run(TouchShield::HOLD_SECONDS);
             Tap();
         },
         1},
        {"a finger that lands after it came and went in one frame, unseen",
         [&] {
             // The shield holds touches back for a while after it goes. Here that time has run
             // out, and since no frame passes between showing and hiding it again, the hold
             // doesn't start anew.
             hide();
             FrameLoop::Run(TouchShield::HOLD_SECONDS);
             cover->SetActive(true);
             hide();
             Tap();
         },
         1},
    };
    for (const Case& tried : cases) {
        cover->SetActive(true);
        // Lets the cover stand for a second, so that each case starts from a shield that has been
        // seen, whatever the case before it did.
        FrameLoop::Run(1);
        const int before = clicks;
        tried.taps();
        EXPECT_EQ(clicks - before, tried.clicks) << tried.what;
    }

    // One that comes as the cover goes, as the next popup's buttons or the next scene's do, takes a tap at once.
    const Ref<Node> button = Scenes::Find<Button>()->node;
    button->SetActive(false);
    FrameLoop::Run(1);
    hide();
    button->SetActive(true);
    Tap();
    // The cases above add 0 + 0 + 1 + 1, and this tap makes 3.
    EXPECT_EQ(clicks, 3);
}

TEST_F(ControlsTest, ListClipsItsButtonsAndTakesDragsFromThem) {
    BuildList();
    // The content hangs from the view's top edge and runs far below it, so this point, 150 under
    // the middle, is on the button but outside the view, which ends at 100.
    Tap(MIDDLE - Vec2(0, 150));
    Drag(MIDDLE, {0, 50}, 5);
    EXPECT_EQ(clicks, 0);
    // A few units of travel stay a tap, whereas the drag of 50 before it went to the list and cost
    // the button its click.
    Drag(MIDDLE, {3, 3}, 2);
    EXPECT_EQ(clicks, 1) << "a wobbly tap";
}

TEST_F(ControlsTest, FlungListCoastsAndComesToRestInsideItsEnds) {
    const Ref<ScrollView> list = BuildList();
    // A reference, so each later read gives the position at that moment.
    const RectTransform& content = list->content->Rect();
    // The finger moves 15 a frame and is still moving when it lifts, which gives the list its
    // speed.
    Drag(MIDDLE, {0, 90}, 6);
    const float atRelease = content.AnchoredPosition().y;
    FrameLoop::Run(4);
    EXPECT_GT(content.AnchoredPosition().y, atRelease + 200);
    EXPECT_EQ(list->velocity, Vec2(0));

    for (const bool elastic : {true, false}) {
        list->elastic = elastic;
        // The content can scroll 1000 - 200 = 800, and this drag pulls far beyond that. An elastic
        // list follows past the end and springs back once released; the other one stops at the
        // end.
        Drag(MIDDLE, {0, 2000}, 40);
        EXPECT_EQ(content.AnchoredPosition().y > 801, elastic);
        FrameLoop::Run(2);
        EXPECT_NEAR(content.AnchoredPosition().y, 800, 0.2);
        // Puts the list back at its start, so that the second pass pulls over the same distance.
        list->ScrollToStart();
        EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01);
    }
}

TEST_F(ControlsTest, SliderFollowsTheFingerWithinItsRange) {
    BuildOnCanvas(" [{rect: {size: [200, 60]}, Image: {}, Slider: {maxValue: 10, wholeNumbers: true}}]");
    // 42 right of the middle is 142 along a width of 200, so 0.71 of the range: 7.1, which becomes
    // 7 as a whole number.
    Tap(MIDDLE + Vec2(42, 0));
    EXPECT_EQ(Scenes::Find<Slider>()->GetValue(), 7);
    // Ends outside the slider both sideways and downwards or upwards; the drag still counts and
    // the value stops at its maximum.
    Drag(MIDDLE, {250, 100}, 3);
    EXPECT_EQ(Scenes::Find<Slider>()->GetValue(), 10);
}

TEST_F(ControlsTest, FieldCountsLettersNotBytesAndLosesTheKeyboardToATapElsewhere) {
    BuildOnCanvas(" [{rect: {size: [200, 60]}, Image: {}, Text: {}, InputField: {label: ., characterLimit: 4}}]");
    Tap();
    // The tab is dropped and the limit of 4 lets in Z, o, ë, ë. Backspace then removes one whole
    // letter, though ë takes two bytes, which leaves three.
    InputFeed::Type("Zo\tëëë");
    InputFeed::Key("Backspace", true);
    FrameLoop::Step();
    Tap({10, 10});
    InputFeed::Type("x");
    FrameLoop::Step();
    EXPECT_EQ(Scenes::Find<Text>()->text, "Zoë");
    // With rich text off, typed angle brackets stay letters instead of turning into tags.
    EXPECT_FALSE(Scenes::Find<Text>()->richText);
}

TEST_F(ControlsTest, FieldsCaretStandsBeforeTheHintNotInIt) {
    BuildOnCanvas(R"(
    - rect: {size: [300, 60]}
      Image:
      InputField: {label: Label, placeholder: Hint}
      children:
        - {name: Hint, rect: {anchor: fill}, Text: {text: Name}}
        - {name: Label, rect: {anchor: fill}, Text: {}})");
    Tap();
    const Ref<Text> hint = Scenes::Find("Hint")->Get<Text>();
    const float caret = Scenes::Find("Caret")->Position().x;
    // The hint's start is in its own local space and has to be converted before it can be compared
    // with the caret's world position.
    const float hintStarts = hint->node->LocalToWorld(Vec3(hint->StartPoint(), 0)).x;
    EXPECT_LT(caret, hintStarts);
    EXPECT_GT(caret, hintStarts - 10);
}

TEST_F(ControlsTest, DropdownShowsTheTappedOptionAndCloses) {
    BuildOnCanvas(R"(
    - rect: {size: [200, 60]}
      Image:
      Text:
      Dropdown: {label: ., list: List, item: Item, options: [one, two]}
      children:
        - name: List
          rect: {position: [0, -200]}
          VerticalLayout:
          children: [{name: Item, active: false, rect: {size: [200, 60]}, Image: {}, Text: {}, Button: {}}])");
    Tap();
    // Options are numbered from 0, so Option1 is the second one, "two".
    Tap(EventSystem::ScreenRect(*Scenes::Find("Option1")).Center());
    EXPECT_EQ(Scenes::Find<Text>()->text, "two");
    EXPECT_FALSE(Scenes::Find("List"));
}

}  // namespace
}  // namespace engine
