/*
 * Holds the ASSET entries for a button's data and its list.
 */
#include "minigames/arcade/dance/ColorPatternScriptableButton.h"

namespace zibbo {

ASSET(ColorPatternScriptableButton)
ASSET(ColorPatternScriptableArray)

}  // namespace zibbo
