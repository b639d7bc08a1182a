#pragma once

#include "monster/rig/AMonsterTemplateSetUp.h"

namespace zibbo {

/// Answers `MonsterSignals::OnSaveMonster` by writing the painting of every shown part into the monster's folder.
class SOSOSetUpRuntimeSave : public SetUpStep<SOSOSetUpRuntimeSave> {
public:
    Task<bool> Init(Ref<Component> rig) override;
    void Release() override;

private:
    void OnSaveMonster(const DataMonster& monster) const;
};

}  // namespace zibbo
