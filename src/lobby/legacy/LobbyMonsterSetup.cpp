/*
 * Copies a template monster once per loaded record, registers each copy's collider for touch, then
 * activates the copy.
 */
#include "lobby/legacy/LobbyMonsterSetup.h"

namespace zibbo {

COMPONENT(LobbyMonsterSetup)

void LobbyMonsterSetup::OnStart() {
    for (std::size_t left = mSaver->loadedData.size(); left > 0; --left) {
        const Ref<Node> monster = Instantiate(originalMonster, monsterContainer);
        mTC->AddColliderToList(monster->Get<Collider>());
        monster->SetActive(true);
    }
}

}  // namespace zibbo
