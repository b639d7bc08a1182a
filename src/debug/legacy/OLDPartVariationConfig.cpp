#include "debug/legacy/OLDPartVariationConfig.h"

namespace zibbo::test {

COMPONENT(OLDPartVariationConfig)

}  // namespace zibbo::test
