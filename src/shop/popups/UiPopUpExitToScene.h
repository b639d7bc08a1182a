#pragma once

#include "core/popups/AUiPopUpConfirm.h"

namespace zibbo {

/// Asks before leaving for another scene.
class UiPopUpExitToScene : public AUiPopUpConfirm {
protected:
    void Confirm() override;

private:
    std::string sceneName;
    FIELDS_WITH(AUiPopUpConfirm, sceneName)
};

}  // namespace zibbo
