/*
 * Plays the gate's animations with their sounds, and offers them to whoever asks by signal. The
 * asker passes a callback and receives a function that makes the opening or closing routine for a
 * given time, so the query itself moves nothing.
 */
#include "lobby/props/DoorMonster.h"

#include "core/signals/SignalsAudio.h"
#include "lobby/AnimationWait.h"

namespace zibbo {

COMPONENT(DoorMonster)

namespace {
constexpr auto OPEN_SOUND = "SFX_Lair_Gate_Open";
constexpr auto CLOSE_SOUND = "SFX_Lair_Gate_Close";
constexpr float SLAM_TIME = 0.2F;
}  // namespace

void DoorMonster::OnCreate() {
    anim = node->Get<Animator>();
    SignalsLobbyLevel::_QueryDoorOpen.Add(this, &DoorMonster::QueryDoorOpen);
    SignalsLobbyLevel::_QueryDoorClose.Add(this, &DoorMonster::QueryDoorClose);
}

Routine DoorMonster::DoorOpen(float time) {
    anim->Play("Open");
    SignalsAudio::OnPlay(OPEN_SOUND);
    co_await CheckAnimationCompleted(anim, "Open", time);
    // Ends the sound together with the animation, in case it is still playing.
    SignalsAudio::OnStop(OPEN_SOUND);
    anim->Play("Opened");
}

Routine DoorMonster::DoorClose(float /*time*/) {
    anim->Play("Close");
    SignalsAudio::OnPlay(CLOSE_SOUND);
    // Waits for a fifth of the animation; the hit sound and the closed pose follow at that moment.
    co_await CheckAnimationCompleted(anim, "Close", SLAM_TIME);
    SignalsAudio::OnStop(CLOSE_SOUND);
    SignalsAudio::OnPlay("SFX_Lair_Gate_Close_Hit");
    anim->Play("Closed");
}

void DoorMonster::QueryDoorOpen(const SignalsLobbyLevel::DoorAnswer& callback) {
    callback([door = Ref(this)](float time) { return door->DoorOpen(time); });
}

void DoorMonster::QueryDoorClose(const SignalsLobbyLevel::DoorAnswer& callback) {
    callback([door = Ref(this)](float time) { return door->DoorClose(time); });
}

}  // namespace zibbo
