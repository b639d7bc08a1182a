/*
 * Draws a tree of interface nodes, and keeps the list of enabled canvases that the layout phase
 * fits to the screen. Draw starts DrawTree at the canvas's own node, and a Look gathers fading,
 * tint and dip on the way down. A nested canvas is left out of the outer one's walk and draws its
 * own tree, but shows only while the canvases above it do.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

std::vector<Canvas*> canvases;

/// What the groups and controls above a node do to its drawing.
struct Look {
    Affine dip;
    Color tint;

    void Include(const Node& node) {
        if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>(); group && group->IsEnabled()) {
            tint.a *= Clamp01(group->alpha);
        }
        if (const Ref<Selectable> control = node.Get<Selectable>(); control && control->IsEnabled()) {
            const Vec2 center = node.WorldMatrix().Apply(node.Rect().Local().Center());
            const float scale = control->DipScale();
            // Scales about the control's center, which stays where it is: with center 100 and
            // scale 0.9, a point p goes to 10 + 0.9 * p, so 100 stays 100. Multiplied on the
            // right, an inner dip applies before the outer ones.
            dip = dip * Affine::Translation(center * (1 - scale)) * Affine::Scaling(Vec2(scale));
            tint = control->IsInteractable() ? tint : tint * control->disabledTint;
        }
    }
};

// The look is passed by value, so what a node adds reaches its children but not its siblings.
void DrawTree(DrawList& list, const Node& node, Look look) {
    look.Include(node);
    // Alpha only shrinks on the way down, so nothing below could show either.
    if (look.tint.a <= 0) {
        return;
    }
    const Affine matrix = look.dip * node.WorldMatrix();
    for (const Component* component : node.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component); graphic && graphic->IsEnabled()) {
            graphic->Draw(list, matrix, look.tint);
        }
    }
    // The node's own graphics are drawn by now, so the mask clips only its children.
    const Ref<Mask> mask = node.Get<Mask>();
    const bool clips = mask && mask->IsEnabled();
    if (clips) {
        list.SetTransform(matrix);
        list.PushClip(node.Rect().Local());
    }
    for (const Ref<Node>& child : node.Children()) {
        // Even a disabled canvas ends the walk here, so what is below it stays hidden.
        if (child->IsActive() && !child->Get<Canvas>()) {
            DrawTree(list, *child, look);
        }
    }
    if (clips) {
        list.PopClip();
    }
}

Ref<Canvas> CanvasAbove(const Node& node) {
    // Starts at the parent, so that a canvas does not find itself.
    return node.Parent() ? node.Parent()->GetInParents<Canvas>() : nullptr;
}

}  // namespace

COMPONENT(Canvas)

const std::vector<Canvas*>& Canvas::All() {
    return canvases;
}

Ref<Canvas> Canvas::RootOf(const Node& node) {
    // The outermost canvas wins, and the node's own counts only when there is none above. Null
    // when there is neither.
    const Ref<Canvas> outer = node.Parent() ? RootOf(*node.Parent()) : nullptr;
    return outer ? outer : node.Get<Canvas>();
}

bool Canvas::IsShowing() const {
    const Ref<Canvas> outer = CanvasAbove(*node);
    return IsActiveAndEnabled() && (!outer || outer->IsShowing());
}

void Canvas::FitToScreen() {
    RectTransform& rect = node->Rect();
    const Vec2 center = Screen::Size() / 2.0F;
    // This runs at each layout, so a canvas that already fits is left untouched.
    const bool fitted = rect.Size() == Screen::Size() && Vec2(node->Position()) == center;
    if (fitted || world || CanvasAbove(*node)) {
        return;
    }
    const Vec2 middle(0.5F);
    rect.SetAnchors(middle, middle);
    rect.SetPivot(middle);
    rect.SetSizeDelta(Screen::Size());
    node->SetPosition(center);
}

void Canvas::Draw(DrawList& list) {
    if (IsShowing()) {
        // Starts above this node, because DrawTree includes the node's own group and would
        // otherwise count it twice.
        const float alpha = node->Parent() ? CanvasGroup::AlphaAt(*node->Parent()) : 1;
        DrawTree(list, *node, {.tint = Color::White().WithAlpha(alpha)});
    }
}

bool Canvas::IsScreenSpace() const {
    return !RootOf(*node)->world;
}

void Canvas::OnEnable() {
    canvases.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(canvases, this);
}

}  // namespace engine
