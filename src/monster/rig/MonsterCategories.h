#pragma once

#include <array>

namespace zibbo {

/// In the order in which a whole monster is dressed. Each names a slot of the rig, a category of the sprite libraries,
/// a sorting layer and a property of `DataMonster`.
inline constexpr std::array MONSTER_CATEGORIES{"LLeg", "Head", "Body", "RArm", "LArm", "RLeg"};

}  // namespace zibbo
