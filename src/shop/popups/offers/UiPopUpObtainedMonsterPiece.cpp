/*
 * Accepting only closes the popup; the inherited Init fills in the piece.
 */
#include "shop/popups/offers/UiPopUpObtainedMonsterPiece.h"

namespace zibbo {

COMPONENT(UiPopUpObtainedMonsterPiece)

void UiPopUpObtainedMonsterPiece::OnCreate() {
    UiPopUpBase::OnCreate();
    btnAccept->onClick.Add(this, [this] { Disable(); });
}

}  // namespace zibbo
