#include "debug/legacy/SavedMonsterViewer.h"

#include "monster/MonsterSignals.h"
#include "monster/records/MonsterSaverrr.h"

namespace zibbo::test {

COMPONENT(SavedMonsterViewer)

void SavedMonsterViewer::OnCreate() {
    MonsterSignals::_OnLoadMonster.Add(this, &SavedMonsterViewer::Show);
}

void SavedMonsterViewer::Show(const std::string& name) const {
    if (DataMonster monster; MonsterSaverrr::Load(name, monster) && monster.name == name) {
        monsterPersist->Load(monster);
    } else {
        Log::Warning("No saved monster is called {}", name);
    }
}

}  // namespace zibbo::test
