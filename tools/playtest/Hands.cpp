#include "Hands.h"

#include "Eyes.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Ui.h"

namespace zibbo::playtest::Hands {
namespace {

constexpr float TAP_SECONDS = 0.05F;

struct Stroke {
    Vec2 from, to;
};

/// One finger for each stroke, all at once.
void Glide(const std::vector<Stroke>& strokes, float seconds, float holdSeconds) {
    // A hand that means to be heard waits out the moment after a popup goes, in which what it covered takes no finger.
    while (std::ranges::any_of(strokes, [](const Stroke& stroke) { return EventSystem::IsHeld(stroke.from); })) {
        FrameLoop::Step();
    }
    const int fingers = static_cast<int>(strokes.size());
    const int frames = std::max(1, RoundToInt(seconds * 60));
    for (int frame = 0; frame <= frames; ++frame) {
        for (int finger = 0; finger < fingers; ++finger) {
            const Vec2 point =
                Lerp(strokes[finger].from, strokes[finger].to, static_cast<float>(frame) / static_cast<float>(frames));
            frame == 0 ? InputFeed::Press(finger, point) : InputFeed::Move(finger, point);
        }
        FrameLoop::Step();
    }
    FrameLoop::Run(holdSeconds);
    for (int finger = 0; finger < fingers; ++finger) {
        InputFeed::Release(finger);
    }
    FrameLoop::Step();
    FrameLoop::Step();
}

/// Drags the view once towards showing the node. False when it has no need to.
bool Nudge(const ScrollView& view, const Node& node) {
    constexpr float SHARE_OF_VIEW = 0.7F;
    constexpr float SECONDS = 0.25F;
    const Rect window = EventSystem::VisibleRect(*view.Viewport()).value_or(Rect());
    const Rect area = EventSystem::ScreenRect(node);
    const Vec2 axes(view.horizontal, view.vertical);
    const Vec2 outside = glm::max(window.Min() - area.Min(), 0.0F) - glm::max(area.Max() - window.Max(), 0.0F);
    if (window.IsEmpty() || glm::length(outside * axes) < 1) {
        return false;
    }
    const Vec2 longest = window.Size() * SHARE_OF_VIEW;
    const Vec2 travel = glm::clamp((window.Center() - area.Center()) * axes, -longest, longest);
    if (glm::length(travel) <= 2 * PointerDragHandler::DRAG_THRESHOLD) {
        return false;
    }
    Drag(window.Center() - travel / 2.0F, window.Center() + travel / 2.0F, SECONDS, SECONDS);
    return true;
}

Vec2 Anywhere() {
    return {Random::Range(0.0F, Screen::Width()), Random::Range(0.0F, Screen::Height())};
}

Vec2 SomethingShiny() {
    constexpr float CHANCE_OF_CONTROL = 0.7F;
    const std::vector<Ref<Node>> controls = Eyes::Controls();
    return !controls.empty() && Random::Chance(CHANCE_OF_CONTROL)
               ? Eyes::Reach(*Random::Pick(controls)).value_or(Vec2())
               : Anywhere();
}

}  // namespace

Vec2 Aim(std::string_view target) {
    const Ref<Node> node = Eyes::Find(target);
    const std::optional<Vec2> point = Eyes::Reach(*node);
    if (!point) {
        throw std::runtime_error(node->Path() + (Eyes::IsShown(*node) ? " is covered" : " is hidden or off screen"));
    }
    return *point;
}

void Tap(Vec2 point) {
    Drag(point, point, TAP_SECONDS);
}
void Drag(Vec2 from, Vec2 to, float seconds, float holdSeconds) {
    Glide({{from, to}}, seconds, holdSeconds);
}

void Reveal(const Ref<Node>& node) {
    constexpr int MOST_DRAGS = 60;
    constexpr double SETTLING_SECONDS = 0.5;
    for (Ref<Node> outer = node->Parent(); outer; outer = outer->Parent()) {
        const Ref<ScrollView> view = outer->Get<ScrollView>();
        for (int drags = 0; view && drags < MOST_DRAGS && Nudge(*view, *node); ++drags) {
            FrameLoop::Run(SETTLING_SECONDS);
        }
    }
    if (!Eyes::IsShown(*node)) {
        throw std::runtime_error(node->Path() + " cannot be scrolled into sight");
    }
}

bool Type(std::string_view text) {
    for (const Ref<InputField>& field : Scenes::FindAll<InputField>()) {
        if (!InputField::Focused() && Eyes::Reach(*field->node)) {
            field->Focus();
        }
    }
    if (!InputField::Focused()) {
        return false;
    }
    InputFeed::Type(text);
    FrameLoop::Step();
    return true;
}

void PlayLikeAToddler(float seconds) {
    constexpr std::array WORDS{"a", "Zoë", " ", "..", "/", "<b>", "🎃", "wwwwwwwwwwwwwwwwwwwwwwww"};
    constexpr float LONGEST_PAUSE = 0.6F;
    enum Gesture { DOUBLE_TAP, DRAG, HOLD, TWO_FINGERS, TYPING, WITH_PLAIN_TAPS = 10 };
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
        const Vec2 point = SomethingShiny();
        switch (Random::Range(0, WITH_PLAIN_TAPS)) {
            case DOUBLE_TAP:
                Tap(point);
                Tap(point);
                break;
            case DRAG: Drag(point, Anywhere(), LONGEST_PAUSE); break;
            case HOLD: Drag(point, point, 1 + Random::Fraction()); break;
            case TWO_FINGERS:
                Glide({{point, Anywhere()}, {SomethingShiny(), Anywhere()}}, Random::Fraction(), 0);
                break;
            case TYPING: Type(Random::Pick(WORDS)); break;
            default: Tap(point);
        }
        FrameLoop::Run(Random::Range(0.0F, LONGEST_PAUSE));
    }
}

}  // namespace zibbo::playtest::Hands
