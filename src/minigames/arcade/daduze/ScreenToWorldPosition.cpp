/*
 * Answers OnAddPoins by moving an interface node to the screen position above the player, showing
 * the burst, and hiding it again after a delay. FlappyMonsterParticle adds a sound through the
 * virtual OnAddPoins, so the base's connection serves both.
 */
#include "minigames/arcade/daduze/ScreenToWorldPosition.h"

#include "core/signals/SignalsAudio.h"
#include "engine/render/Camera.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(ScreenToWorldPosition)
COMPONENT(FlappyMonsterParticle)

namespace {
constexpr Vec2 ABOVE_PLAYER(-0.75F, 1.5F);
constexpr float SHOWN_SECONDS = 1;
}  // namespace

void ScreenToWorldPosition::OnCreate() {
    pointer = Scenes::Find<FlappyMonsterPointer>();
    SignalsMinigame::_OnAddPoins.Add(this, &ScreenToWorldPosition::OnAddPoins);
}

void ScreenToWorldPosition::OnDisable() {
    SignalsMinigame::_OnAddPoins.RemoveAll(this);
}

void ScreenToWorldPosition::OnAddPoins(int /*points*/) {
    // The place is taken once, in world units: a player at (-3, 0) gives (-3.75, 1.5). The burst
    // does not follow the player afterwards.
    const Vec2 worldPosition = Vec2(pointer->node->Position()) + ABOVE_PLAYER;
    objectToTransform->SetPosition(Camera::Main()->WorldToScreen(worldPosition));
    pointsInUi->SetActive(true);
    pointsEffect->Play();
    CallAfter(SHOWN_SECONDS, &ScreenToWorldPosition::DisablePointsInUi);
}

void FlappyMonsterParticle::OnAddPoins(int points) {
    ScreenToWorldPosition::OnAddPoins(points);
    SignalsAudio::OnPlay("SFX_FlappyMonster_+1");
}

}  // namespace zibbo
