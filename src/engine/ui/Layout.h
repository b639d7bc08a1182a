#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/LayoutItem.h"

namespace engine {

/// Room kept inside a rectangle's edges. In content: one number, or [left, top, right, bottom].
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    void Read(const Value& value, FieldReader& reader);
    Value Write() const;
};

/// Base of the components that arrange their node's active children.
class Layout : public Arranger {
public:
    Padding padding;
    Alignment align = Alignment::Center;

    /// The room that its children and padding need along an axis.
    virtual float PreferredSize(int axis) = 0;

protected:
    /// The children to arrange, in order.
    std::span<LayoutItem* const> Items();
    /// The node's size inside the padding.
    float Room(int axis) const { return node->Rect().Size()[axis] - padding.Total()[axis]; }
    /// Where something of this size starts when it is aligned, from the left or from the top.
    float AlignedStart(int axis, float size) const;

    FIELDS(padding, align)

private:
    std::vector<LayoutItem> children;
    std::vector<LayoutItem*> arranged;
};

}  // namespace engine
