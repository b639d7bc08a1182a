#pragma once

#include "engine/Engine.h"

namespace engine {

/// Clips the drawing and the touches of its node's children to the node's upright rectangle.
class Mask : public Component {};

}  // namespace engine
