/*
 * Plays the arrival of a newly made monster. StartProcesInicialMonster asks for the door's two
 * routines until it has both, and goes on only if a new monster's name is pending. Entrance then
 * runs camera, door and walk one after the other, and starts the burst and the celebration without
 * waiting for them, so the task returns while the monster still celebrates.
 */
#include "lobby/EnterNewMonsterToLobby.h"

#include "core/GameManager.h"
#include "core/signals/UiSignals.h"
#include "core/signals/UiSignalsLoadingScreen.h"

namespace zibbo {

COMPONENT(EnterNewMonsterToLobby)

namespace {
constexpr auto DOOR_POLL = 100ms;
constexpr float BURST_SECONDS = 1.9F;
}  // namespace

Task<bool> EnterNewMonsterToLobby::StartProcesInicialMonster() {
    do {
        co_await Delay(DOOR_POLL);
        // The component may have been destroyed during the wait, so this comes before its members
        // are touched.
        if (!IsAlive()) {
            co_return false;
        }
        SignalsLobbyLevel::QueryDoorOpen([this](SignalsLobbyLevel::DoorRoutine open) { doorOpne = std::move(open); });
        SignalsLobbyLevel::QueryDoorClose(
            [this](SignalsLobbyLevel::DoorRoutine close) { doorClose = std::move(close); });
    } while (!doorOpne || !doorClose);

    if (GameManager::GetNewMonsterName().empty()) {
        co_return false;
    }
    UiSignalsLoadingScreen::OnOnEndLoad("End - Lobby newMonster = true");
    // Cleared before the walk, so that a later load of the lobby does not welcome the same monster
    // again.
    GameManager::SetNewMonsterName("");
    co_await StartRoutine(Entrance());
    PrepareFirstGame();
    co_return true;
}

void EnterNewMonsterToLobby::PrepareFirstGame() {
    GameManager::SetHasMonster(1);
    if (GameManager::IsFirstGame()) {
        GameManager::SetFirstGame();
        UiSignals::OnFirstTimeLobby();
    }
}

Routine EnterNewMonsterToLobby::Entrance() {
    co_await cameraLobby->TravelToDoor();
    co_await doorOpne(1);
    co_await monsterLobbyMovement->RepossitionAndMoveToEnterLobby(starPositionForNewMonster->Position(),
                                                                  endPositionForNewMonster->Position());
    cameraLobby->FollowNewMonster(monsterLobbyMovement->node);
    co_await monsterLobbyMovement->InEndMoveCourutine();
    // The camera stops following before it is reset and sent back to the lobby.
    cameraLobby->FollowNewMonster({});
    cameraLobby->ResetStartPosition();
    co_await cameraLobby->TravelToLobby();
    co_await doorClose(1);
    // Both run on their own, so the caller can open the lobby's buttons during the celebration.
    StartRoutine(Burst(particlesNewMonster));
    StartRoutine(monsterLobbyMovement->Celebration(CELEBRATION_TIME, [this] { AfterCelebration(); }));
}

Routine EnterNewMonsterToLobby::Burst(Ref<Node> particles) {
    particles->SetActive(true);
    co_await Seconds(BURST_SECONDS);
    particles->SetActive(false);
}

void EnterNewMonsterToLobby::AfterCelebration() const {
    // By now a menu may have parked the monster, or even have given it back to its own life.
    if (!monsterLobbyMovement->IsParked() && monsterLobbyMovement->State() == MonsterLobbyState::KINEMATIC) {
        monsterLobbyMovement->ToMoveState();
    }
}

}  // namespace zibbo
