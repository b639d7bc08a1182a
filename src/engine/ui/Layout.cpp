/*
 * Converts padding to and from content values, and supplies layouts with the children to arrange.
 * Items keeps one LayoutItem per child between calls and returns pointers to those not ignored;
 * the span holds only until the next call.
 */
#include "engine/ui/Layout.h"

namespace engine {

void Padding::Read(const Value& value, FieldReader& /*reader*/) {
    if (!value.IsList()) {
        left = top = right = bottom = value.AsFloat();
    } else if (value.Size() == 4) {
        *this = {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat(), value[3].AsFloat()};
    } else {
        value.Fail("expected a number or [left, top, right, bottom]");
    }
}

Value Padding::Write() const {
    return Value::List({left, top, right, bottom});
}

std::span<LayoutItem* const> Layout::Items() {
    const std::vector<Ref<Node>>& nodes = node->Children();
    // Rebuilt only when the children or their order change. Known items are moved over, not made
    // anew, because they remember the node's own size from before a layout resized it.
    if (!std::ranges::equal(children, nodes, &LayoutItem::Watches)) {
        std::vector<LayoutItem> known = std::exchange(children, {});
        for (const Ref<Node>& child : nodes) {
            const auto item = std::ranges::find_if(known, [&](const LayoutItem& old) { return old.Watches(child); });
            children.push_back(item == known.end() ? LayoutItem() : std::move(*item));
        }
    }
    // Pointers are gathered only now, since growing `children` above can move its elements.
    arranged.clear();
    for (size_t i = 0; i < nodes.size(); ++i) {
        children[i].Watch(nodes[i]);
        if (!children[i].IsIgnored()) {
            arranged.push_back(&children[i]);
        }
    }
    return arranged;
}

float Layout::AlignedStart(int axis, float size) const {
    // With room 200, size 120 and a share of 0.5 before it, the start is 40 past the padding.
    return (axis == X ? padding.left : padding.top) + (Room(axis) - size) * SpareRoomBefore(align)[axis];
}

}  // namespace engine
