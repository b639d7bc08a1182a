#include "engine/ui/OrientedPlace.h"

namespace engine {

COMPONENT(OrientedPlace)

}  // namespace engine
