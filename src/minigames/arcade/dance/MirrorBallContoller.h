#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace zibbo {

/// The mirror ball's hooks for the stage's clips.
class MirrorBallContoller : public Component {
public:
    void StickDown() { MirrorColorsTurn(); }
    void MirrorColorsTurn() { mirrorColorsAnimator->Play("turn"); }

private:
    Ref<Node> glittersParticle;
    Ref<Animator> stickAnimator;
    Ref<Animator> mirrorColorsAnimator;
    FIELDS(glittersParticle, stickAnimator, mirrorColorsAnimator)
};

}  // namespace zibbo
