/*
 * Holds just the component macro, since the card's methods are inline.
 */
#include "lobby/views/UiLobbyMyMonsterInfo.h"

namespace zibbo {

COMPONENT(UiLobbyMyMonsterInfo)

}  // namespace zibbo
