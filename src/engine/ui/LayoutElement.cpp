#include "engine/ui/LayoutElement.h"

namespace engine {

COMPONENT(LayoutElement)

}  // namespace engine
