#include "core/popups/PopUpItem.h"

namespace zibbo {

COMPONENT(PopUpItem)

}  // namespace zibbo
