#pragma once

#include "core/popups/AUiPopUpConfirm.h"

namespace zibbo {

/// Offers an advert for one more try. It can be accepted once each time it is shown.
class UiPopUpSecondChance : public AUiPopUpConfirm {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void Confirm() override;

private:
    void Cancel() const;

    Ref<Button> btnCancel;
    FIELDS_WITH(AUiPopUpConfirm, btnCancel)
};

}  // namespace zibbo
