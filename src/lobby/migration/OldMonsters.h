#pragma once

#include "monster/records/DataMonster.h"

namespace zibbo {

/// What the game's previous version left in the save folder: the plain file "monsters", and a folder for each entry.
namespace OldMonsters {

/// Nothing unless there is a regular file. Throws `ContentError` when it is not a list of monsters.
std::optional<DataMonsters> Read();
/// Leaves out every name that is no plain folder name, or that a current monster bears.
void DeleteFolders(const DataMonsters& oldMonsters);
void DeleteList();

void ClearMonstersFiles();
/// Also forgets that the player has monsters.
void ClearMonstersFilesAndPrefs();

}  // namespace OldMonsters

}  // namespace zibbo
