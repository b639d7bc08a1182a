/*
 * Answers a layout's questions about one child and puts it in place. Watch looks up the components
 * again when the node or its component count changes; whether they are enabled is asked on each
 * use. Place and OwnSize share `placedSize`, which tells a size given by a layout from the node's
 * own.
 */
#include "engine/ui/LayoutItem.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

namespace {

template <class T>
bool IsOn(const Ref<T>& component) {
    return component && component->IsEnabled();
}

}  // namespace

void LayoutItem::Watch(const Ref<Node>& target) {
    if (!Watches(target) || componentCount != target->Components().size()) {
        node = target;
        componentCount = node->Components().size();
        element = node->Get<LayoutElement>();
        fitter = node->Get<ContentSizeFitter>();
        layout = node->Get<Layout>();
        graphic = node->Get<Graphic>();
    }
}

bool LayoutItem::IsIgnored() const {
    return !node->IsActiveSelf() || (IsOn(element) && element->ignore);
}

bool LayoutItem::IsFitted(int axis) const {
    return fitter && fitter->Fits(axis);
}

float LayoutItem::Flexibility(int axis) const {
    return IsOn(element) ? Vec2(element->flexibleWidth, element->flexibleHeight)[axis] : 0;
}

float LayoutItem::PreferredSize(int axis) {
    // The element's wish wins, then a nested layout, then the graphic. An element without a wish
    // on this axis lets the next one answer.
    if (IsOn(element)) {
        if (const std::optional<float> asked = axis == Layout::X ? element->preferredWidth : element->preferredHeight) {
            return *asked;
        }
    }
    if (IsOn(layout)) {
        return layout->PreferredSize(axis);
    }
    return IsOn(graphic) ? graphic->PreferredSize()[axis] : OwnSize(axis);
}

float LayoutItem::OwnSize(int axis) {
    // A size other than the last placed one came from elsewhere and becomes the own size. A node
    // 80 wide, placed at 120, still answers 80; set to 90 by other code, it answers 90.
    if (const float size = node->Rect().Size()[axis]; size != placedSize[axis]) {
        ownSize[axis] = size;
    }
    return ownSize[axis];
}

void LayoutItem::Place(int axis, float start, float size) {
    const Vec2 topLeft(0, 1);
    RectTransform& rect = node->Rect();
    // Read before the anchors change, so that the other axis keeps its present size.
    Vec2 sizes = rect.Size();
    Vec2 position = rect.AnchoredPosition();
    sizes[axis] = placedSize[axis] = size;
    // Positions are of the pivot, with y up, so moving down is negative: start 10, size 40 and
    // pivot 0.5 give x = 30 or y = -30.
    position[axis] = axis == Layout::X ? start + size * rect.Pivot().x : -start - size * (1 - rect.Pivot().y);
    rect.SetAnchors(topLeft, topLeft);
    rect.SetSizeDelta(sizes);
    rect.SetAnchoredPosition(position);
}

}  // namespace engine
