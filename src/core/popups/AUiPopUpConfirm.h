#pragma once

#include "core/popups/UiPopUpBase.h"

namespace zibbo {

/// Base of the popups that ask one question. Its button acts only while the popup is shown.
class AUiPopUpConfirm : public UiPopUpBase {
protected:
    void OnEnable() override { btnConfirm->onClick.Add(this, &AUiPopUpConfirm::Confirm); }
    void OnDisable() override {
        if (btnConfirm) {
            btnConfirm->onClick.Remove(this, &AUiPopUpConfirm::Confirm);
        }
    }
    virtual void Confirm() = 0;

    Ref<Button> btnConfirm;
    FIELDS_WITH(UiPopUpBase, btnConfirm)
};

}  // namespace zibbo
