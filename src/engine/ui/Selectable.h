#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

/// Base of the controls. Its dip under a finger and its dimmed look exist only in the drawing: they never touch the
/// node's scale or a graphic's colour, so clips and game code are free to.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    float pressedScale = 0.92F;
    Color disabledTint{0.61F, 0.59F, 0.67F, 1};

    void SetInteractable(bool value) { interactable = value; }
    /// Also false while disabled or below a locked CanvasGroup.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }
    /// Shows that a tap was taken: it stays drawn pressed, in its own colours, and takes no more taps until it is
    /// enabled again.
    void HoldDown();
    bool IsHeldDown() const { return heldDown; }
    /// The scale at which it is drawn now.
    float DipScale() const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

protected:
    void OnDisable() override;

    FIELDS(interactable, pressedScale, disabledTint)

private:
    void SetPressed(bool value);

    bool pressed = false;
    bool heldDown = false;
    float dipFrom = 1;
    double dipStart = -1;
};

}  // namespace engine
