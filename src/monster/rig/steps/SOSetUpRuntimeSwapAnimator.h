#pragma once

#include "monster/rig/AMonsterTemplateSetUp.h"
#include "monster/rig/MonsterProxyPart.h"

namespace zibbo {

/// Holds the monster still while it is coloured, and lets it move again when a part is chosen.
class SOSetUpRuntimeSwapAnimator : public SetUpStep<SOSetUpRuntimeSwapAnimator> {
public:
    Task<bool> Init(Ref<Component> rig) override;
    Task<bool> AfterSwapSprite() override;
    Task<bool> AfterSwapAllSprite() override { return AfterSwapSprite(); }
    void Release() override;

private:
    void SetColoring(bool coloring);
    void PlayAnimation(const std::string& name);

    std::string animationOnColoring = "none";
    std::string animationOnPartSelection = "Idle";
    FIELDS(animationOnColoring, animationOnPartSelection)

    Ref<Animator> animator;
    std::vector<Ref<MonsterProxyPart>> piecesToAnimate;
    bool isColoring = false;
};

}  // namespace zibbo
