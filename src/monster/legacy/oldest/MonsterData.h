#pragma once

#include "core/Game.h"

namespace zibbo {

/// A monster of the oldest generation. The paths are always empty.
struct MonsterData {
    std::string name;
    std::string head, head_path;
    std::string body, body_path;
    std::string l_arm, l_arm_path;
    std::string r_arm, r_arm_path;
    std::string l_leg, l_leg_path;
    std::string r_leg, r_leg_path;
    FIELDS(name, head, head_path, body, body_path, l_arm, l_arm_path, r_arm, r_arm_path, l_leg, l_leg_path, r_leg,
           r_leg_path)

    std::vector<std::string> Labels() const { return {head, body, l_arm, r_arm, l_leg, r_leg}; }
};

/// What "MonsterData.json" holds.
struct MonstersData {
    std::vector<MonsterData> monsterData;
    FIELDS(monsterData)
};

}  // namespace zibbo
