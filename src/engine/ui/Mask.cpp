#include "engine/ui/Mask.h"

namespace engine {

COMPONENT(Mask)

}  // namespace engine
