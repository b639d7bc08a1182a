#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "lobby/SignalsLobbyLevel.h"

namespace zibbo {

/// The lair's door, through which every new monster comes.
class DoorMonster : public Component {
public:
    Routine DoorOpen(float time);
    /// It always slams at the same moment, whatever the time.
    Routine DoorClose(float time);
    void QueryDoorOpen(const SignalsLobbyLevel::DoorAnswer& callback);
    void QueryDoorClose(const SignalsLobbyLevel::DoorAnswer& callback);

protected:
    void OnCreate() override;

private:
    Ref<Animator> anim;
};

}  // namespace zibbo
