#pragma once

#include "monster/rig/steps/AMonsterFolderSetUp.h"

namespace zibbo {

/// Shows a saved monster's paint on a rig that is not painted on. A record without a name was never saved, and wears
/// the colours of its pieces' families.
class SOSetUpRuntimeLoad : public SetUpStep<SOSetUpRuntimeLoad, AMonsterFolderSetUp> {
protected:
    Task<> LoadMonster() override;
};

}  // namespace zibbo
