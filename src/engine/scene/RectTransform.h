#pragma once

#include "engine/base/Math.h"

namespace engine {

class Node;

/// A node's rectangle, anchored in its parent's. Every node has one; outside the interface it has no size and changes
/// nothing. Anchors and pivots are fractions from the bottom left.
class RectTransform {
public:
    explicit RectTransform(Node& owner) : node(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
    void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// What is added to the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    Vec2 Size() const;
    /// Changes the size delta so that it has this size now.
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta + size - Size()); }
    /// The rectangle in the node's own space, where the pivot is the origin.
    Rect Local() const;

    /// The corners' offsets from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

private:
    friend class Node;
    friend class Tree;

    /// The pivot's place between the anchors, in the parent's space.
    Vec2 AnchorPoint() const;

    Node& node;
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    Vec2 sizeDelta{0};
};

}  // namespace engine
