#pragma once

#include "shop/popups/offers/AUiPopUpMonsterPiece.h"

namespace zibbo {

/// Hands over one piece.
class UiPopUpObtainedMonsterPiece : public AUiPopUpMonsterPiece {
protected:
    void OnCreate() override;

private:
    Ref<Button> btnAccept;
    FIELDS_WITH(AUiPopUpMonsterPiece, btnAccept)
};

}  // namespace zibbo
