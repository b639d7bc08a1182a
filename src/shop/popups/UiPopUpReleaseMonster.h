#pragma once

#include "core/popups/AUiPopUpConfirm.h"

namespace zibbo {

/// Asks before a monster is let go.
class UiPopUpReleaseMonster : public AUiPopUpConfirm {
protected:
    void Confirm() override;
};

}  // namespace zibbo
