/*
 * Passes the labels from the swapMonster signal, with this component's own resolvers, to
 * MonsterDataLoader::Dress.
 */
#include "monster/legacy/photo/PhotoMonsterChanger.h"

#include "monster/legacy/oldest/MonsterDataLoader.h"

namespace zibbo {

COMPONENT(PhotoMonsterChanger)

void PhotoMonsterChanger::ChangeCurrentMonster(const std::vector<std::string>& partName) {
    MonsterDataLoader::Dress(spr, partName);
}

}  // namespace zibbo
