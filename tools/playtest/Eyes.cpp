/*
 * Answers what is visible and touchable in the running game, and turns it into values for scripts.
 * Lookups go from a target's path through a loose match to a node, and shown nodes are preferred
 * over hidden ones. Interface nodes are judged by the EventSystem, world nodes by the camera and
 * the bounds of their renderers. Reach() builds on both and tests real points for what covers
 * them; Controls() and Look() list what passes. Nothing here changes the game, and each answer
 * holds for the current frame.
 */
#include "Eyes.h"

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace zibbo::playtest::Eyes {
namespace {

constexpr std::string_view LOADING_OVERLAY = "UiLoadingScreen";

bool IsInterface(const Node& node) {
    return static_cast<bool>(Canvas::RootOf(node));
}

/// The box around a node of the world and what it draws.
Rect WorldRect(const Node& node) {
    const Ref<Camera> camera = Camera::Main();
    std::optional<Rect> box;
    for (const Ref<Renderer>& renderer : node.GetAllInChildren<Renderer>()) {
        if (renderer->IsEnabled() && !renderer->IsScreenSpace()) {
            box = box ? box->Union(renderer->Bounds()) : renderer->Bounds();
        }
    }
    // A node that draws nothing gets a box of no size at its position, and without a camera the
    // result is an empty Rect. Such a node therefore counts as shown just through its children.
    return camera ? camera->WorldToScreenMatrix().Apply(box.value_or(Rect::FromCenter(node.Position(), {}))) : Rect();
}

Rect RectOf(const Node& node) {
    return IsInterface(node) ? EventSystem::ScreenRect(node) : WorldRect(node);
}

Rect VisibleRect(const Node& node) {
    if (IsInterface(node)) {
        return EventSystem::VisibleRect(node).value_or(Rect());
    }
    return node.IsActive() ? WorldRect(node).Intersection(Rect::FromMinMax({}, Screen::Size())) : Rect();
}

// A list of left, top, width and height, with y turned to run down. On a screen 720 high, a box
// from y 100 to y 150 has its top at 720 - 150 = 570.
Value RectValue(const Node& node) {
    const Rect area = RectOf(node);
    return Value::List({RoundToInt(area.x), RoundToInt(Screen::Height() - area.Max().y), RoundToInt(area.width),
                        RoundToInt(area.height)});
}

bool HasShownChild(const Node& node) {
    return std::ranges::any_of(node.Children(), [](const Ref<Node>& child) { return IsShown(*child); });
}

// Whether a press on the point would serve the node. With nothing hit, a world node passes and an
// interface node fails. A node with its own PointerHandler must be the very one that receives the
// press, so a button inside it does not count as the node. Any other node passes when the hit lies
// under it, or when it is itself part of the control that receives the press, as a label is of its
// button.
bool LandsOn(const Node& node, Vec2 point) {
    const Ref<Node> hit = EventSystem::Raycast(point);
    if (!hit) {
        return !IsInterface(node);
    }
    const Ref<Node> hearer = EventSystem::PressTarget(point);
    if (node.Get<PointerHandler>()) {
        return hearer == &node;
    }
    return hit->IsUnder(node) || (hearer && node.IsUnder(*hearer));
}

/// Whether the target names the node and some of its ancestors, leaving out those between.
bool MatchesLoosely(const Node& node, std::string_view target) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole target is compared.
    const std::size_t slash = target.rfind('/');
    if (!node.MatchesPath(target.substr(slash + 1))) {
        return false;
    }
    // Takes the target from its end. For `Shop/Buy` the node must match `Buy`, and then some
    // ancestor, however far up, must match `Shop`. The loop is skipped when no slash is left, and
    // the last line then answers true.
    for (Ref<Node> above = node.Parent(); above && slash != std::string_view::npos; above = above->Parent()) {
        if (MatchesLoosely(*above, target.substr(0, slash))) {
            return true;
        }
    }
    return slash == std::string_view::npos;
}

/// The loading screen while it is up, or empty. It hides whatever is drawn below it, the world included.
Ref<Canvas> LoadingScreen() {
    const Ref<Node> overlay = Scenes::Find(LOADING_OVERLAY);
    return overlay && IsShown(*overlay) ? overlay->Get<Canvas>() : Ref<Canvas>();
}

bool IsBehind(const Node& node, const Canvas& screen) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    // World nodes have no canvas and so are behind. A canvas with the same sorting order as the
    // loading screen is not, and neither is the loading screen's own, which lets IsLoading() find
    // it.
    return !canvas || (canvas.Get() != &screen && canvas->sortingOrder < screen.sortingOrder);
}

/// A node whose path ends in the target exactly comes before one that matches loosely.
Ref<Node> Match(std::string_view target, bool shownOnly) {
    const Ref<Canvas> screen = shownOnly ? LoadingScreen() : Ref<Canvas>();
    const auto isSeen = [&](const Node& node) { return IsShown(node) && !(screen && IsBehind(node, *screen)); };
    const auto found = Scenes::FindAll(
        [&](const Node& node) { return MatchesLoosely(node, target) && (!shownOnly || isSeen(node)); }, !shownOnly);
    const auto exact = std::ranges::find_if(found, [=](const Ref<Node>& node) { return node->MatchesPath(target); });
    if (exact != found.end()) {
        return *exact;
    }
    return found.empty() ? Ref<Node>() : found.front();
}

}  // namespace

// A world node is shown when it is active and its box meets the screen, or when that holds for a
// child, asked recursively. A parent that draws nothing in view can thus be shown through its
// children.
bool IsShown(const Node& node) {
    if (IsInterface(node)) {
        return EventSystem::IsShown(node);
    }
    return node.IsActive() && (!VisibleRect(node).IsEmpty() || HasShownChild(node));
}

Ref<Node> FindShown(std::string_view target) {
    return Match(target, true);
}

Ref<Node> FindAny(std::string_view target) {
    // Two searches, so that a hidden node earlier in the scene does not win over a shown one of
    // the same name.
    const Ref<Node> shown = FindShown(target);
    return shown ? shown : Match(target, false);
}

Ref<Node> Find(std::string_view target) {
    const Ref<Node> node = FindAny(target);
    if (!node) {
        throw std::runtime_error(fmt::format("there is no node '{}'", target));
    }
    return node;
}

bool IsLoading() {
    return Scenes::IsLoading() || FindShown(LOADING_OVERLAY);
}

// Tries nine points of the visible part, the centre first, so that a partly covered node can still
// be touched. For a box from (100, 0) to (200, 50) these start with (150, 25), (120, 25), (180,
// 25) and (150, 10).
std::optional<Vec2> Reach(const Node& node) {
    const Rect area = VisibleRect(node);
    if (area.IsEmpty()) {
        return std::nullopt;
    }
    constexpr std::array FRACTIONS{0.5F, 0.2F, 0.8F};
    for (const float y : FRACTIONS) {
        for (const float x : FRACTIONS) {
            if (const Vec2 point = area.Min() + area.Size() * Vec2(x, y); LandsOn(node, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<Ref<Node>> Controls() {
    return Scenes::FindAll([](const Node& node) { return node.Get<PointerHandler>() && Reach(node); });
}

Value Look() {
    Value controls = Value::List();
    for (const Ref<Node>& node : Controls()) {
        const Ref<Selectable> control = node->Get<Selectable>();
        // A control without a Selectable has nothing that could disable it, so it is reported as
        // enabled.
        controls.Push(Value::Map({{"path", node->Path()},
                                  {"rect", RectValue(*node)},
                                  {"enabled", !control || control->IsInteractable()},
                                  {"scrolls", static_cast<bool>(node->GetInParents<ScrollView>())}}));
    }
    Value texts = Value::List();
    for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
        if (text->IsEnabled() && !text->text.empty() && IsShown(*text->node)) {
            texts.Push(Value::Map({{"path", text->node->Path()},
                                   {"text", text->PlainText()},
                                   {"rect", RectValue(*text->node)},
                                   {"fits", text->Fits()}}));
        }
    }
    return Value::Map({{"scene", Scenes::ActiveName()},
                       {"width", RoundToInt(Screen::Width())},
                       {"height", RoundToInt(Screen::Height())},
                       {"loading", IsLoading()},
                       {"controls", controls},
                       {"texts", texts},
                       {"sounds", ToValue(Audio::Playing())}});
}

Value Inspect(const Node& node) {
    Value children = Value::List();
    for (const Ref<Node>& child : node.Children()) {
        children.Push(child->Name());
    }
    Value components = Value::Map();
    for (Component* component : node.Components()) {
        // Looked up by the component's dynamic type. One that is not registered is still listed,
        // under its class name and with "enabled" as its single field.
        const ContentClass<Component>* type = Classes::FindComponent(typeid(*component));
        Value fields = WriteFields(type ? type->fields(*component) : Fields(), Format::Content);
        fields.Set("enabled", component->IsEnabled());
        components.Set(type ? type->name : ClassName(typeid(*component)), fields);
    }
    return Value::Map({{"path", node.Path()},
                       {"active", node.IsActive()},
                       {"position", ToValue(node.Position())},
                       {"rect", RectValue(node)},
                       {"children", children},
                       {"components", components}});
}

}  // namespace zibbo::playtest::Eyes
