/*
 * Lets through only a player who is in game, plays the optional animation and sound, then leaves
 * the effect to the subclass.
 */
#include "minigames/platform/jump/platforms/Platform.h"

#include "core/signals/SignalsAudio.h"

namespace zibbo {

namespace {
constexpr int RIDER_CHILD = 2;
}

void Platform::OnTriggerEnter(Collider& other) {
    const auto player = other.node->Get<DoodleJump_Displacement>();
    if (!player || !player->IsInGame()) {
        return;
    }
    if (anim) {
        anim->PlayFrom("Landed", 0);
    }
    if (!sound.empty()) {
        SignalsAudio::OnPlay(sound);
    }
    OnPlatformContact(*player);
}

const Ref<Node>& Platform::Rider(Ref<Node>& remembered) const {
    // The third child is remembered, so it can still be found after it has left this node.
    if (node->ChildCount() > RIDER_CHILD) {
        remembered = node->Child(RIDER_CHILD);
    }
    return remembered;
}

}  // namespace zibbo
