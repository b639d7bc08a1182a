#include "core/Game.h"

namespace zibbo {

/// A marker with no behaviour; each piece builds its own hills.
class MapBuilder : public Component {};

COMPONENT(MapBuilder)

}  // namespace zibbo
