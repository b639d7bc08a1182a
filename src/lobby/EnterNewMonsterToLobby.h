#pragma once

#include "lobby/SignalsLobbyLevel.h"
#include "lobby/monster/MonsterLobbyMovementNEW.h"
#include "lobby/props/CameraLobby.h"

namespace zibbo {

/// The welcome of a monster that has just been made: the door opens, and it walks in and celebrates.
class EnterNewMonsterToLobby : public Component {
public:
    /// The normalised time at which a celebration ends.
    static constexpr float CELEBRATION_TIME = 2.2F;

    /// True when a new monster walked in, in which case it has also closed the lobby's loading step.
    Task<bool> StartProcesInicialMonster();
    static void PrepareFirstGame();
    /// Shows the effect for as long as a welcome's burst lasts.
    static Routine Burst(Ref<Node> particles);

private:
    Routine Entrance();
    void AfterCelebration() const;

    Ref<MonsterLobbyMovementNEW> monsterLobbyMovement;
    Ref<Node> starPositionForNewMonster;
    Ref<Node> endPositionForNewMonster;
    Ref<Node> particlesNewMonster;
    Ref<CameraLobby> cameraLobby;
    FIELDS(monsterLobbyMovement, starPositionForNewMonster, endPositionForNewMonster, particlesNewMonster, cameraLobby)

    SignalsLobbyLevel::DoorRoutine doorOpne;
    SignalsLobbyLevel::DoorRoutine doorClose;
};

}  // namespace zibbo
