#pragma once

#include "core/Game.h"

namespace zibbo {

/// One saved monster. The fields are the members of the monsters file, in its order.
struct DataMonster {
    static constexpr int HIGHEST_LEVEL = 100;

    std::string name;      ///< Unique, and also the name of its folder of pictures.
    int level = 0;         ///< From 1 to `HIGHEST_LEVEL` in a saved record.
    float experience = 0;  ///< The fraction of the level reached.
    std::string head;
    std::string body;
    std::string r_arm;
    std::string l_arm;
    std::string r_leg;
    std::string l_leg;
    std::string voice;
    FIELDS(name, level, experience, head, body, r_arm, l_arm, r_leg, l_leg, voice)

    /// For `ObjectExtensions::GetProp` and `SetProp`. A part label goes by the name of its category.
    static void VisitProperties(auto& self, auto visit) {
        visit("Name", self.name);
        visit("Level", self.level);
        visit("Experience", self.experience);
        visit("Head", self.head);
        visit("Body", self.body);
        visit("RArm", self.r_arm);
        visit("LArm", self.l_arm);
        visit("RLeg", self.r_leg);
        visit("LLeg", self.l_leg);
        visit("Voice", self.voice);
    }

    int HeadId() const { return PartToInt(head); }
    int BodyId() const { return PartToInt(body); }
    int RArmId() const { return PartToInt(r_arm); }
    int LArmId() const { return PartToInt(l_arm); }
    int RLegId() const { return PartToInt(r_leg); }
    int LLegId() const { return PartToInt(l_leg); }

    /// The piece number before a label's first underscore. Throws `std::invalid_argument` when that is no number.
    static int PartToInt(std::string_view label);

    std::string ToString() const;
    bool operator==(const DataMonster&) const = default;
};

/// Every saved monster, oldest first.
struct DataMonsters {
    std::vector<DataMonster> dataMonster;
    FIELDS(dataMonster)
};

/// How far one monster has come.
struct MonsterInfo {
    std::string name;
    int level = 0;
    float experience = 0;
    FIELDS(name, level, experience)
};

}  // namespace zibbo
