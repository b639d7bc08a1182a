#include "minigames/frame/older/OlderFrame.h"

namespace zibbo {

COMPONENT(OlderFrame)

}  // namespace zibbo
