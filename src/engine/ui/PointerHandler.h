#pragma once

#include "engine/Engine.h"

namespace engine {

/// One finger, in screen units.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  ///< Since the last frame.
    Vec2 pressPosition{0, 0};
};

/// Base for a component that hears presses. A press goes to the nearest node at or above the touched graphic that has
/// an enabled handler, and to every handler on that node.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press ended, wherever the finger is, or a drag handler further up took it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the finger was lifted from the node that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// A finger landed on or slid onto this node or one below it.
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// The finger slid off or was lifted.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// This node had the last press, and a new one landed elsewhere.
    virtual void OnDeselect() {}
};

/// Base for a component that hears drags. A drag goes to every handler of the nearest node at or above the touched
/// graphic whose handlers all want it.
class PointerDragHandler {
public:
    /// How far a finger may wander and still be a tap.
    static constexpr float DRAG_THRESHOLD = 12;

    virtual ~PointerDragHandler() = default;

    /// Asked every frame until someone takes the drag; `travel` is from where the finger landed.
    virtual bool WantsDrag(Vec2 travel) const { return glm::length(travel) > DRAG_THRESHOLD; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
