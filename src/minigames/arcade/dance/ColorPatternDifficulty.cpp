/*
 * Holds the ASSET entries for a difficulty row and its table.
 */
#include "minigames/arcade/dance/ColorPatternDifficulty.h"

namespace zibbo {

ASSET(ColorPatternDifficulty)
ASSET(ColorPatternDifficultyArray)

}  // namespace zibbo
