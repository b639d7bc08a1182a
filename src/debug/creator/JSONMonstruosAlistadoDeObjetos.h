/*
 * Holds the shape of the catalogue and the component that loads it. The list owns monsters, and
 * each monster has one string per body slot plus a `config` with a fuller record for the same
 * slots.
 */
#pragma once

#include "core/Game.h"

namespace zibbo::test {

/// Reads a catalogue of monsters and the prices of their pieces, to be inspected.
class JSONMonstruosAlistadoDeObjetos : public Component {
public:
    struct MonsterConfigItem {
        std::string id;
        int price = 0;
        std::vector<std::string> pack;
        std::string purchase;
        bool isOriginal = false;
        bool isEmpty = false;
        FIELDS(id, price, pack, purchase, isOriginal, isEmpty)
    };
    struct MonsterConfigData {
        MonsterConfigItem Head, Body, ArmRight, ArmLeft, LegRight, LegLeft;
        FIELDS(Head, Body, ArmRight, ArmLeft, LegRight, LegLeft)
    };
    // The slot names repeat those of MonsterConfigData, so the two can be matched by name.
    struct MonsterData {
        std::string Head, Body, ArmRight, ArmLeft, LegRight, LegLeft;
        MonsterConfigData config;
        FIELDS(Head, Body, ArmRight, ArmLeft, LegRight, LegLeft, config)
    };
    struct MonstersList {
        std::vector<MonsterData> Monsters;
        FIELDS(Monsters)
    };

protected:
    // Does not wait for the task, so the list may still be empty afterwards.
    void OnStart() override { Load(); }

private:
    Task<> Load();

    MonstersList listOfMonsters;
    FIELDS(listOfMonsters)
};

}  // namespace zibbo::test
