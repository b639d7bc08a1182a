/*
 * Plays one of two animations, by name, on the rig's animator and on its pieces, as the signals
 * for colouring and for choosing a part come in. A finished swap plays the part-selection one
 * again, which also reaches new pieces, unless colouring is on.
 */
#include "monster/rig/steps/SOSetUpRuntimeSwapAnimator.h"

#include "core/signals/UiSignalsMonsterCreator.h"

namespace zibbo {

ASSET(SOSetUpRuntimeSwapAnimator)

Task<bool> SOSetUpRuntimeSwapAnimator::Init(Ref<Component> rig) {
    Release();
    animator = rig->node->Get<Animator>();
    UiSignalsMonsterCreator::_OnClickColoring.Add(this, [this] { SetColoring(true); });
    UiSignalsMonsterCreator::_OnClickPart.Add(this, [this] { SetColoring(false); });
    return SetUpStep::Init(rig);
}

void SOSetUpRuntimeSwapAnimator::Release() {
    UiSignalsMonsterCreator::_OnClickColoring.RemoveAll(this);
    UiSignalsMonsterCreator::_OnClickPart.RemoveAll(this);
}

Task<bool> SOSetUpRuntimeSwapAnimator::AfterSwapSprite() {
    // Colouring may have begun while the piece was on its way.
    if (!isColoring) PlayAnimation(animationOnPartSelection);
    co_return true;
}

void SOSetUpRuntimeSwapAnimator::SetColoring(bool coloring) {
    isColoring = coloring;
    PlayAnimation(coloring ? animationOnColoring : animationOnPartSelection);
}

void SOSetUpRuntimeSwapAnimator::PlayAnimation(const std::string& name) {
    animator->Play(name);
    // Gathered anew at each call, since a swap may have changed the pieces. Those without an
    // animator are passed over.
    piecesToAnimate = behaviourMonster->node->GetAllInChildren<MonsterProxyPart>();
    for (const Ref<MonsterProxyPart>& piece : piecesToAnimate) {
        if (piece->getAnimator()) piece->Play(name);
    }
}

}  // namespace zibbo
