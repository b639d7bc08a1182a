/*
 * Loads the record of the monster last played, dresses the rig on the same node with it, and
 * announces its voice half a second later.
 */
#include "monster/rig/MonsterTemplateGraficInicilicer.h"

#include "core/GameManager.h"
#include "monster/MonsterSignals.h"
#include "monster/records/MonsterSaverrr.h"
#include "monster/rig/MonsterTemplateNEW.h"

namespace zibbo {

COMPONENT(MonsterTemplateGraficInicilicer)

void MonsterTemplateGraficInicilicer::OnCreate() {
    const Ref<MonsterTemplateNEW> rig = node->Get<MonsterTemplateNEW>();
    // This is a copy, so loading does not write into the rig's own record; `SetUpMonster` stores
    // the result there.
    DataMonster monster = rig->GetDataMonster();
    MonsterSaverrr::Load(GameManager::GetNamePrevMonster(), monster);
    rig->SetUpMonster(monster);
    EmitVoice(monster.voice);
}

// The voice is taken by value because the wait outlasts `OnCreate` and its local record.
Task<> MonsterTemplateGraficInicilicer::EmitVoice(std::string voice) {
    co_await Delay(500ms);
    if (IsAlive()) MonsterSignals::OnChangeMonsterVoivce(std::move(voice));
}

}  // namespace zibbo
