#pragma once

#include "core/buttons/ButtonParent.h"

namespace zibbo {

/// Switches to a panel of the PopUpController.
class ButtonPopUp : public ButtonParent {
public:
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    std::string panelName;
    FIELDS(panelName)
};

}  // namespace zibbo
