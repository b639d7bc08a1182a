/*
 * Plays its own sound besides the base's optional one, and reports the landing with this node as a
 * trampoline's.
 */
#include "minigames/platform/jump/platforms/TrampolinePowerUpPlatform.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

COMPONENT(TrampolinePowerUpPlatform)

void TrampolinePowerUpPlatform::OnPlatformContact(DoodleJump_Displacement& player) {
    SignalsAudio::OnPlay("SFX_MonsterHeights_PowerUp_Trampoline");
    player.OnTrampolineContact(force, node);
}

}  // namespace zibbo
