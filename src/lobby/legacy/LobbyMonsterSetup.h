#pragma once

#include "lobby/monster/MonsterTouchController.h"
#include "monster/legacy/oldest/MonsterSaver.h"

namespace zibbo {

/// Fills a container with one monster for each record of the oldest store. It does not dress them.
class LobbyMonsterSetup : public Component {
protected:
    void OnStart() override;

private:
    Ref<MonsterSaver> mSaver;
    Ref<MonsterTouchController> mTC;
    Ref<Node> originalMonster;
    Ref<Node> monsterContainer;
    FIELDS(mSaver, mTC, originalMonster, monsterContainer)
};

}  // namespace zibbo
