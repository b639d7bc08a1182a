#include "lobby/views/UiLobbyButtons.h"

namespace zibbo {

COMPONENT(UiLobbyButtons)

}  // namespace zibbo
