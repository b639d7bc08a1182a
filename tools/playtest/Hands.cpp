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

/// Whether a finger that lands on the point and travels so far moves the view, and nothing in front of it or inside it
/// takes the drag first.
bool Grips(const ScrollView& view, Vec2 point, Vec2 travel) {
    for (Ref<Node> node = EventSystem::Raycast(point); node; node = node->Parent()) {
        std::vector<Ref<PointerDragHandler>> handlers = node->GetAll<PointerDragHandler>();
        std::erase_if(handlers, [](const auto& one) { return !one.template As<Component>()->IsActiveAndEnabled(); });
        if (!handlers.empty() &&
            std::ranges::all_of(handlers, [&](const auto& one) { return one->WantsDrag(travel); })) {
            return node == view.node;
        }
    }
    return false;
}

/// Where a stroke of `travel` that stays in the window can start, nearest to one through the window's middle. Buttons
/// that float over a list, or rows that take the drag themselves, leave gaps. Nothing when no start will do.
std::optional<Vec2> Grip(const ScrollView& view, const Rect& window, Vec2 travel) {
    constexpr int STEPS = 12;
    const Rect room = Rect::FromMinMax(window.Min() - glm::min(travel, 0.0F), window.Max() - glm::max(travel, 0.0F));
    const Vec2 middle = window.Center() - travel / 2.0F;
    std::optional<Vec2> best;
    for (int row = 0; row <= STEPS; ++row) {
        for (int column = 0; column <= STEPS; ++column) {
            const Vec2 start = room.Min() + room.Size() * Vec2(column, row) / static_cast<float>(STEPS);
            if ((!best || glm::length(start - middle) < glm::length(*best - middle)) && Grips(view, start, travel)) {
                best = start;
            }
        }
    }
    return best;
}

constexpr float SHARE_OF_VIEW = 0.7F;
constexpr float STROKE_SECONDS = 0.25F;
constexpr int MOST_DRAGS = 60;
constexpr double SETTLING_SECONDS = 0.5;

/// One stroke of `travel`, or a shorter one where a long one would start under something that covers the view. False
/// when not even a short one fits.
bool Stroke(const ScrollView& view, const Rect& window, Vec2 travel) {
    for (; glm::length(travel) > 2 * PointerDragHandler::DRAG_THRESHOLD; travel /= 2.0F) {
        if (const std::optional<Vec2> start = Grip(view, window, travel)) {
            Drag(*start, *start + travel, STROKE_SECONDS, STROKE_SECONDS);
            return true;
        }
    }
    return false;
}

/// Drags the view once towards showing the node, and on towards its middle while a control that floats over the view
/// covers the node. False when it has no need to, or no way.
bool Nudge(const ScrollView& view, const Node& node) {
    const Rect window = EventSystem::VisibleRect(*view.Viewport()).value_or(Rect());
    const Rect area = EventSystem::ScreenRect(node);
    const Vec2 axes(view.horizontal, view.vertical);
    const Vec2 outside = glm::max(window.Min() - area.Min(), 0.0F) - glm::max(area.Max() - window.Max(), 0.0F);
    if (window.IsEmpty() || (glm::length(outside * axes) < 1 && Eyes::Reach(node))) {
        return false;
    }
    const Vec2 longest = window.Size() * SHARE_OF_VIEW;
    return Stroke(view, window, glm::clamp((window.Center() - area.Center()) * axes, -longest, longest));
}

/// Drags the view a stroke towards its end, or towards its start. False once its content no longer moves.
bool Page(const ScrollView& view, bool towardsEnd) {
    const Rect window = EventSystem::VisibleRect(*view.Viewport()).value_or(Rect());
    const float way = towardsEnd ? 1.0F : -1.0F;
    // The end of a list lies below it or on its right, so the finger goes up or left.
    const Vec2 travel = Vec2(view.horizontal ? -way : 0, view.vertical ? way : 0) * window.Size() * SHARE_OF_VIEW;
    const Vec3 before = view.content->Position();
    if (window.IsEmpty() || !Stroke(view, window, travel)) {
        return false;
    }
    FrameLoop::Run(SETTLING_SECONDS);
    return glm::length(view.content->Position() - before) >= 1;
}

/// The node that the target names, once the scroll views in sight have been paged through, each to its end and back.
Ref<Node> Seek(std::string_view target) {
    for (const Ref<ScrollView>& view : Scenes::FindAll<ScrollView>()) {
        for (const bool towardsEnd : {true, false}) {
            for (int drags = 0; drags < MOST_DRAGS && view && view->content && !Eyes::FindAny(target); ++drags) {
                if (!Page(*view, towardsEnd)) {
                    break;
                }
            }
        }
    }
    return Eyes::Find(target);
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
    for (Ref<Node> outer = node->Parent(); outer; outer = outer->Parent()) {
        const Ref<ScrollView> view = outer->Get<ScrollView>();
        for (int drags = 0; view && drags < MOST_DRAGS; ++drags) {
            const Vec2 before = EventSystem::ScreenRect(*node).Center();
            if (!Nudge(*view, *node)) {
                break;
            }
            FrameLoop::Run(SETTLING_SECONDS);
            // At an end of the list, as far as it goes.
            if (glm::length(EventSystem::ScreenRect(*node).Center() - before) < 1) {
                break;
            }
        }
    }
    if (!Eyes::IsShown(*node)) {
        throw std::runtime_error(node->Path() + " cannot be scrolled into sight");
    }
}

void Reveal(std::string_view target) {
    const Ref<Node> node = Eyes::FindAny(target);
    Reveal(node ? node : Seek(target));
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
