#include "shop/popups/offers/UiPopUpObtainedMonsterPack.h"

namespace zibbo {

COMPONENT(UiPopUpObtainedMonsterPack)

}  // namespace zibbo
