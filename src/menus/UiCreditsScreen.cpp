#include "menus/UiCreditsScreen.h"

namespace zibbo {

COMPONENT(UiCreditsScreen)

}  // namespace zibbo
