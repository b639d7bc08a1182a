#pragma once

#include "core/popups/AUiPopUpConfirm.h"

namespace zibbo {

/// Asks before a run is abandoned, and reports that run.
class UiPopUpExitMinigame : public AUiPopUpConfirm {
protected:
    void Confirm() override;

private:
    std::string sceneBack;
    FIELDS_WITH(AUiPopUpConfirm, sceneBack)
};

}  // namespace zibbo
