/*
 * Answers which nodes a point hits and where nodes lie on the screen. RaycastAll sorts the
 * canvases into drawing order, walks each one's tree and reverses the hits so that the frontmost
 * comes first; Raycast, PressTarget and the IsOver queries build on it. The rectangle functions go
 * from a node's own space through its world matrix and ViewOf to the screen. No result is kept
 * between calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"

namespace engine::EventSystem {
namespace {

template <class T>
Ref<T> Enabled(const Node& node) {
    const Ref<T> component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// From the world that the node is in to the screen.
Affine ViewOf(const Node& node) {
    // Below a root canvas on the screen, world units already are screen units, so the identity
    // serves. Everything else, even a node under no canvas, is seen through the main camera.
    const Ref<Canvas> root = Canvas::RootOf(node);
    const Ref<Camera> camera = root && !root->world ? nullptr : Camera::Main();
    return camera ? camera->WorldToScreenMatrix() : Affine();
}

bool Covers(const Node& node, Vec2 worldPoint) {
    const Affine matrix = node.WorldMatrix();
    const Rect area = node.Rect().Local();
    // A node scaled to zero has determinant 0, which is not normal; the test comes first because
    // such a matrix has no inverse.
    return std::isnormal(matrix.Determinant()) && !area.IsEmpty() && area.Contains(matrix.Inverse().Apply(worldPoint));
}

bool StopsFingers(const Node& node, Vec2 worldPoint) {
    // A list stops fingers over its whole viewport, even in gaps where nothing is drawn.
    if (const Ref<ScrollView> list = Enabled<ScrollView>(node); list && Covers(*list->Viewport(), worldPoint)) {
        return true;
    }
    const Ref<Graphic> graphic = Enabled<Graphic>(node);
    return graphic && graphic->raycastTarget && Covers(node, worldPoint);
}

/// Appends in drawing order.
void CollectHits(const Ref<Node>& node, Vec2 worldPoint, std::vector<Ref<Node>>& hits) {
    // This prunes the whole subtree, so a group further down cannot switch touches back on.
    if (const Ref<CanvasGroup> group = Enabled<CanvasGroup>(*node); group && !group->blocksTouches) {
        return;
    }
    if (StopsFingers(*node, worldPoint)) {
        hits.push_back(node);
    }
    // The node's own hit is settled before this; the mask only decides whether its children can be
    // reached.
    if (Enabled<Mask>(*node) && !Covers(*node, worldPoint)) {
        return;
    }
    for (const Ref<Node>& child : node->Children()) {
        // A nested canvas is skipped because RaycastAll visits each showing canvas by itself;
        // walking into it here would list its nodes twice.
        if (child->IsActive() && !child->Get<Canvas>()) {
            CollectHits(child, worldPoint, hits);
        }
    }
}

/// Greater for a canvas that is drawn later.
auto DrawingOrder(const Canvas* canvas) {
    // Sibling indices from the root down. Vectors compare element by element, so {0, 2} comes
    // before its child {0, 2, 1}, and both before {0, 3}.
    std::vector<int> placeInTree;
    for (Ref<Node> node = canvas->node; node; node = node->Parent()) {
        placeInTree.insert(placeInTree.begin(), node->SiblingIndex());
    }
    // Earlier entries outweigh later ones: world canvases precede screen ones, then layer, order
    // and greater z decide, and the place in the tree breaks ties.
    return std::tuple(canvas->IsScreenSpace(), canvas->sortingLayer.Index(), canvas->sortingOrder,
                      -canvas->node->Position().z, placeInTree);
}

}  // namespace

std::vector<Ref<Node>> RaycastAll(Vec2 point) {
    // A copy, since sorting must not touch the shared list.
    std::vector<Canvas*> canvases = Canvas::All();
    std::ranges::sort(canvases, {}, DrawingOrder);
    std::vector<Ref<Node>> hits;
    for (const Canvas* canvas : canvases) {
        // The walk starts at the canvas's node, so groups above it have to be asked here.
        if (canvas->IsShowing() && CanvasGroup::AllAllow(*canvas->node, &CanvasGroup::blocksTouches)) {
            CollectHits(canvas->node, ViewOf(*canvas->node).Inverse().Apply(point), hits);
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

Ref<Node> Raycast(Vec2 point) {
    const std::vector<Ref<Node>> hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

bool IsOverUi(Vec2 point) {
    return !RaycastAll(point).empty();
}

bool IsOverTag(Vec2 point, std::string_view tag) {
    return std::ranges::any_of(RaycastAll(point), [tag](const Ref<Node>& hit) { return hit->HasTag(tag); });
}

Ref<Node> PressTarget(Vec2 point) {
    const auto hearsPresses = [](const Component* component) {
        return component->IsActiveAndEnabled() && dynamic_cast<const PointerHandler*>(component);
    };
    Ref<Node> node = Raycast(point);
    // Climbs from the hit to the nearest node with an enabled handler, so a press on a button's
    // text finds the button.
    while (node && std::ranges::none_of(node->Components(), hearsPresses)) {
        node = node->Parent();
    }
    return node;
}

Rect ScreenRect(const Node& node) {
    return (ViewOf(node) * node.WorldMatrix()).Apply(node.Rect().Local());
}

std::optional<Rect> VisibleRect(const Node& node) {
    const Ref<Canvas> canvas = node.IsActive() ? node.GetInParents<Canvas>() : nullptr;
    if (!canvas || !canvas->IsShowing() || CanvasGroup::AlphaAt(node) <= 0) {
        return std::nullopt;
    }
    Rect visible = ScreenRect(node).Intersection({0, 0, Screen::Width(), Screen::Height()});
    // Starts at the parent, since a mask on the node itself has the same rectangle. It ends at the
    // nearest canvas, whose own mask still counts.
    for (const Node* outer = &node; canvas->node != outer;) {
        outer = outer->Parent().Get();
        if (Enabled<Mask>(*outer)) {
            visible = visible.Intersection(ScreenRect(*outer));
        }
    }
    return visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

bool IsShown(const Node& node) {
    return (Enabled<Graphic>(node) && VisibleRect(node)) ||
           std::ranges::any_of(node.Children(),
                               [](const Ref<Node>& child) { return child->IsActive() && IsShown(*child); });
}

Vec2 ScreenToLocal(const Node& node, Vec2 point) {
    return (ViewOf(node) * node.WorldMatrix()).Inverse().Apply(point);
}

Vec2 LocalToScreen(const Node& node, Vec2 point) {
    return (ViewOf(node) * node.WorldMatrix()).Apply(point);
}

}  // namespace engine::EventSystem
