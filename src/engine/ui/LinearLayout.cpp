/*
 * Lines items up along `mainAxis` with spacing between them, and aligns each one separately on the
 * other axis. BaseSize and Flexibility settle an item's size and its claim on spare room;
 * PreferredSize adds up the base sizes alone.
 */
#include "engine/ui/LinearLayout.h"

namespace engine {

COMPONENT(HorizontalLayout)
COMPONENT(VerticalLayout)

float LinearLayout::BaseSize(LayoutItem& item, int axis) const {
    const bool controlled = axis == X ? controlWidth : controlHeight;
    return controlled || item.IsFitted(axis) ? item.PreferredSize(axis) : item.OwnSize(axis);
}

float LinearLayout::Flexibility(const LayoutItem& item, int axis) const {
    const bool expands = axis == X ? expandWidth : expandHeight;
    // A fitted item takes no spare room, or the layout and the fitter would keep undoing each
    // other's size.
    return item.IsFitted(axis) ? 0 : std::max(item.Flexibility(axis), expands ? 1.0F : 0.0F);
}

float LinearLayout::PreferredSize(int axis) {
    float size = 0;
    float gap = 0;
    for (LayoutItem* item : Items()) {
        const float own = BaseSize(*item, axis);
        // The gap is 0 before the first item and `spacing` after it: three items of 50 with
        // spacing 10 need 170.
        size = axis == mainAxis ? size + std::exchange(gap, spacing) + own : std::max(size, own);
    }
    return size + padding.Total()[axis];
}

void LinearLayout::Arrange(int axis) {
    const auto items = Items();
    if (axis != mainAxis) {
        for (LayoutItem* item : items) {
            const float own = BaseSize(*item, axis);
            const float size = Flexibility(*item, axis) > 0 ? Room(axis) : own;
            item->Place(axis, AlignedStart(axis, size), size);
        }
        return;
    }
    // Starts one spacing short, to cancel the extra one that the loop adds.
    float needed = -spacing;
    float shares = 0;
    for (LayoutItem* item : items) {
        needed += BaseSize(*item, axis) + spacing;
        shares += Flexibility(*item, axis);
    }
    // With room 300, need 170 and two shares, each share is 65. When room is short this is 0, and
    // items keep their base sizes and overflow.
    const float perShare = shares > 0 ? std::max(Room(axis) - needed, 0.0F) / shares : 0;
    float start = AlignedStart(axis, needed + perShare * shares);
    for (LayoutItem* item : items) {
        const float size = BaseSize(*item, axis) + perShare * Flexibility(*item, axis);
        item->Place(axis, start, size);
        start += size + spacing;
    }
}

}  // namespace engine
