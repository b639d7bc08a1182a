#include "monster/rig/PartRules.h"

namespace zibbo {

ASSET(SOExtraPartConfig)

}  // namespace zibbo
