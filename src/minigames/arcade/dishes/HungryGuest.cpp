/*
 * Slides the pupils towards the watched node, and winces unless a gobble is playing.
 */
#include "minigames/arcade/dishes/HungryGuest.h"

namespace zibbo {

COMPONENT(HungryGuest)

namespace {
constexpr float EYE_SPEED = 1.5F;
}

void HungryGuest::OnFrame() {
    // Measured from the parent, so the pupils' own shift does not alter the direction.
    const Vec2 towards = Normalized(Vec2(watched->Position() - pupils->Parent()->Position()));
    pupils->SetLocalPosition(MoveTowards(Vec2(pupils->LocalPosition()), gaze * towards, EYE_SPEED * Time::Delta()));
}

void HungryGuest::Wince() {
    if (!anim->IsPlaying("Gobble")) {
        anim->PlayFrom("Wince", 0);
    }
}

}  // namespace zibbo
