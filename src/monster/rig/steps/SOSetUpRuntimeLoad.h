#pragma once

#include "monster/rig/AMonsterTemplateSetUp.h"

namespace zibbo {

/// Shows a saved monster's paint on a rig that is not painted on. A record without a name was never saved, and wears
/// the colours of its pieces' families.
class SOSetUpRuntimeLoad : public SetUpStep<SOSetUpRuntimeLoad> {
public:
    Task<bool> SwapAllSprite(DataMonster monster) override;
    Task<bool> AfterSwapAllSprite() override;

private:
    void LoadMonster() const;

    DataMonster dataMonster;
};

}  // namespace zibbo
