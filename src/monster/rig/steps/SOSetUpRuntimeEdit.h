#pragma once

#include "monster/rig/steps/AMonsterFolderSetUp.h"

namespace zibbo {

/// Puts the pictures of the monster being edited into the paint layers. It must come after the painter step.
class SOSetUpRuntimeEdit : public SetUpStep<SOSetUpRuntimeEdit, AMonsterFolderSetUp> {
protected:
    Task<> LoadMonster() override;
};

}  // namespace zibbo
