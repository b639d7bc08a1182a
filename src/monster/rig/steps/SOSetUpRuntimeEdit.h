#pragma once

#include "monster/rig/AMonsterTemplateSetUp.h"

namespace zibbo {

/// Puts the pictures of the monster being edited into the paint layers. It must come after the painter step.
class SOSetUpRuntimeEdit : public SetUpStep<SOSetUpRuntimeEdit> {
public:
    Task<bool> SwapAllSprite(DataMonster monster) override;
    Task<bool> AfterSwapAllSprite() override;

private:
    void LoadMonster() const;

    DataMonster dataMonster;
};

}  // namespace zibbo
