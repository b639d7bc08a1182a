#pragma once

#include "engine/ui/Alignment.h"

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
class Layout : public Component {
public:
    Padding padding;
    Alignment align = Alignment::Center;

    /// Settles every layout and fitter on and below the node now, without waiting for the end of the frame.
    static void Rebuild(Ref<Node> node);

protected:
    FIELDS(padding, align)
};

}  // namespace engine
