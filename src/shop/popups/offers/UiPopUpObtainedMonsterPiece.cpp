#include "shop/popups/offers/UiPopUpObtainedMonsterPiece.h"

namespace zibbo {

COMPONENT(UiPopUpObtainedMonsterPiece)

}  // namespace zibbo
