#pragma once

#include "engine/Engine.h"

namespace engine {

class DrawList;

/// Something that a canvas draws in its node's rectangle.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;  ///< Stops fingers, however transparent it is.

    /// `matrix` takes the node's own space to the canvas's; `tint` comes from the groups and controls above.
    virtual void Draw(DrawList& list, const Affine& matrix, Color tint) const = 0;

    /// The size that layouts give it when asked to; the height is for the node's present width.
    virtual Vec2 PreferredSize() const { return {0, 0}; }

protected:
    FIELDS(color, raycastTarget)
};

}  // namespace engine
