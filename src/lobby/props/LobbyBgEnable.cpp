/*
 * Switches its node on or off when a background signal carries its own name, and ignores other
 * names.
 */
#include "lobby/props/LobbyBgEnable.h"

#include "lobby/SignalsLobbyLevel.h"

namespace zibbo {

COMPONENT(LobbyBgEnable)

void LobbyBgEnable::OnCreate() {
    SignalsLobbyLevel::_OnEnableBG.Add(this, &LobbyBgEnable::SetActive);
}

void LobbyBgEnable::SetActive(const std::string& name, bool active) {
    if (name == nameBG) {
        node->SetActive(active);
    }
}

}  // namespace zibbo
