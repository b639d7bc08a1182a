/*
 * Fills the list from a JSON file in a coroutine; a load that yields no value leaves an empty
 * list.
 */
#include "debug/creator/JSONMonstruosAlistadoDeObjetos.h"

#include "core/files/SaveAddressableJSON.h"

namespace zibbo::test {

COMPONENT(JSONMonstruosAlistadoDeObjetos)

Task<> JSONMonstruosAlistadoDeObjetos::Load() {
    listOfMonsters =
        (co_await SaveAddressableJSON::Load<MonstersList>("AllMonstersPartsAndData.json")).value_or(MonstersList{});
}

}  // namespace zibbo::test
