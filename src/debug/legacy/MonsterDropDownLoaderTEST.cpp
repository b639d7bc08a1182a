#include "debug/legacy/MonsterDropDownLoaderTEST.h"

#include "core/GameManager.h"
#include "core/files/SaveJSON.h"
#include "monster/MonsterSignals.h"
#include "monster/records/DataMonster.h"

namespace zibbo::test {

COMPONENT(MonsterDropDownLoaderTEST)

void MonsterDropDownLoaderTEST::OnCreate() {
    const DataMonsters monsters =
        SaveJSON(GameManager::getSavePath(), "monsters").Load<DataMonsters>().value_or(DataMonsters{});
    for (const DataMonster& monster : monsters.dataMonster) {
        choices.push_back(monster.name);
    }
    dropdownMonsters->SetOptions(choices);
    dropdownMonsters->onValueChanged.Add(this, &MonsterDropDownLoaderTEST::OnChoose);
}

void MonsterDropDownLoaderTEST::OnChoose(int index) const {
    Log::Info("Opcion: {} choices.Count: {}", index, choices.size());
    MonsterSignals::OnLoadMonster(choices.at(index));
}

}  // namespace zibbo::test
