#pragma once

#include "core/Game.h"
#include "engine/ui/PointerHandler.h"

namespace zibbo {

/// A pedal: it is down for as long as a finger is on it, however the finger got there.
class DeselectableButton : public Component, public PointerHandler {
public:
    void OnPointerEnter(const PointerEvent& /*event*/) override { SetHeld(true); }
    void OnPointerExit(const PointerEvent& /*event*/) override { SetHeld(false); }
    void OnDeselect() override { SetHeld(false); }

    /// -1 while the gas is held, 1 while the brake is.
    float direction = 0;

private:
    void OnStart() override { startScale = node->LocalScale(); }
    void OnDisable() override { SetHeld(false); }
    void SetHeld(bool held);

    bool isGas = false;
    FIELDS(direction, isGas)

    Vec3 startScale{1};
};

}  // namespace zibbo
