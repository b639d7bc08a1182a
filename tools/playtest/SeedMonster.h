#pragma once

#include "monster/records/DataMonster.h"

namespace zibbo::playtest {

/// A level 1 record with pieces of these families, for head, body, right arm, left arm, right leg and left leg. A list
/// that is too short starts over; an empty one gives the first family. A family without a piece for a slot, such as
/// the saucer's, which is only a body, leaves it to the next in the list, or to the first family. Throws for an
/// unknown family.
DataMonster MonsterOf(const std::string& name, const std::vector<std::string>& families = {});

/// Saves the record, and a picture of each of its parts in its family's colours. Needs the monsters file's manager.
void SeedMonster(const DataMonster& monster);

}  // namespace zibbo::playtest
