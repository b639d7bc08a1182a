#pragma once

#include "shop/popups/offers/AUiPopUpMonsterPiece.h"

namespace zibbo {

/// Hands over one piece. Its accept button is one of `btnClose`.
class UiPopUpObtainedMonsterPiece : public AUiPopUpMonsterPiece {};

}  // namespace zibbo
