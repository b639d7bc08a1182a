#include "core/Game.h"

namespace zibbo {

/// A marker with no behaviour; SpookyPointer keeps the score.
class ClimbPointer : public Component {};

COMPONENT(ClimbPointer)

}  // namespace zibbo
