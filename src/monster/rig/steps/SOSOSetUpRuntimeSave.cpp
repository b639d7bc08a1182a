#include "monster/rig/steps/SOSOSetUpRuntimeSave.h"

#include "monster/MonsterSignals.h"
#include "monster/rig/MonsterPartHandler.h"
#include "monster/rig/MonsterPictures.h"

namespace zibbo {

ASSET(SOSOSetUpRuntimeSave)

Task<bool> SOSOSetUpRuntimeSave::Init(Ref<Component> rig) {
    Release();
    MonsterSignals::_OnSaveMonster.Add(this, &SOSOSetUpRuntimeSave::OnSaveMonster);
    return SetUpStep::Init(rig);
}

void SOSOSetUpRuntimeSave::Release() {
    MonsterSignals::_OnSaveMonster.RemoveAll(this);
}

void SOSOSetUpRuntimeSave::OnSaveMonster(const DataMonster& monster) const {
    MonsterPictures::Table pictures;
    for (const Ref<MonsterPartHandler>& part : Parts()) {
        pictures[part->node->Name()] = MonsterPictures::Encode(*part->Surface());
    }
    MonsterPictures::Write(monster.name, pictures);
}

}  // namespace zibbo
