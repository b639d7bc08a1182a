#include "shop/popups/offers/UiPopUpObtainedRealPurchaseHorizontal.h"

namespace zibbo {

COMPONENT(UiPopUpObtainedRealPurchaseHorizontal)

}  // namespace zibbo
