/*
 * Stores a node's anchors, pivot and size, and derives the rectangle from them. Writes go through
 * the node's Change, which marks it as moved only when the value differs; Size then reads the
 * placement the node works out on demand.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Node.h"

namespace engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    node.Change(anchorMin, min);
    node.Change(anchorMax, max);
}

void RectTransform::SetPivot(Vec2 value) {
    node.Change(pivot, value);
}
Vec2 RectTransform::AnchoredPosition() const {
    return node.position;
}
void RectTransform::SetAnchoredPosition(Vec2 value) {
    node.Change(node.position, Vec3(value, node.position.z));
}
void RectTransform::SetSizeDelta(Vec2 value) {
    node.Change(sizeDelta, value);
}
Vec2 RectTransform::Size() const {
    return node.World().size;
}
Rect RectTransform::Local() const {
    return Rect::FromMinMax(-pivot * Size(), (1.0F - pivot) * Size());
}

// The size delta must be set first, since the position is computed from it. With a pivot of 0.5,
// offsets of 10 and 110 give a size delta of 100 and a position of 60.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Vec2 RectTransform::AnchorPoint() const {
    if (!node.parent) {
        return {0, 0};
    }
    const RectTransform& outer = node.parent->rect;
    return (glm::mix(anchorMin, anchorMax, pivot) - outer.pivot) * outer.Size();
}

}  // namespace engine
