#pragma once

#include "engine/Engine.h"
#include "engine/render/SortingLayer.h"

namespace engine {

class DrawList;

/// Anything that is drawn while it is enabled on an active node. Renderers are drawn by sorting layer, then sorting
/// order, then from far (high z) to near, then in tree order.
class Renderer : public Component {
public:
    /// Adds its shapes, in world coordinates unless it sets a transform. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    /// The upright box around it in the world.
    virtual Rect Bounds() const;
    /// Whether to skip it when `Bounds` is out of view; only worth it where the bounds are cheap.
    virtual bool IsCulledByBounds() const { return false; }
    /// A screen-space renderer is drawn once, over all cameras, in the screen's units.
    virtual bool IsScreenSpace() const { return false; }

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    FIELDS(sortingLayer, sortingOrder)
};

/// Sorts the world's renderers on and under its node among themselves, and as one against everything else.
class SortingGroup : public Component {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    FIELDS(sortingLayer, sortingOrder)
};

}  // namespace engine
