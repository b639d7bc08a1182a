#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

/// Lets a finger move `content` behind a viewport, which clips it. It takes a drag along its own axes from the buttons
/// inside, and leaves the other axis to the scroll views around it. Disabled, it still clips.
class ScrollView : public Component, public PointerDragHandler {
public:
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;  ///< May be pulled past its ends, and springs back.
    bool inertia = true;
    float deceleration = 0.135F;  ///< The share of its speed left after a second.
    Vec2 velocity{0, 0};          ///< Of the content, in units a second.

    Ref<Node> Viewport() const { return viewport ? viewport : node; }
    bool IsDragging() const { return finger.has_value(); }
    void StopMovement() { velocity = {0, 0}; }

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Shows the top left corner.
    void ScrollToStart() { SetNormalizedPosition({0, 1}); }

    bool WantsDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// The content's rectangle in the viewport's space.
    Rect ContentBounds() const;
    /// How far the content lies past its ends.
    Vec2 Overshoot() const;
    /// 1 on the axes that scroll.
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    void MoveContent(Vec2 offset);
    void Coast(float seconds);

    Ref<Node> viewport;
    FIELDS(content, viewport, horizontal, vertical, elastic, inertia, deceleration)

    std::optional<int> finger;
    Vec2 draggedThisFrame;
};

}  // namespace engine
