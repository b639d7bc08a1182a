/*
 * Reads and removes the save folder's list of old monsters and the folders it names. HasList
 * guards both the reading and the deleting of the list. Folders must go before the list, since the
 * list is the only source here of the names to delete.
 */
#include "lobby/migration/OldMonsters.h"

#include "core/GameManager.h"
#include "core/files/SaveJSON.h"
#include "engine/storage/Files.h"
#include "monster/records/MonsterFolder.h"
#include "monster/records/MonsterSaverrr.h"

namespace zibbo {

namespace {

SaveJSON ListFile() {
    return {GameManager::getSavePath(), "monsters"};
}

// `symlink_status` does not follow links, so a symbolic link counts as no list, and so does a
// folder.
bool HasList() {
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(ListFile().File()));
}

}  // namespace

std::optional<DataMonsters> OldMonsters::Read() {
    return HasList() ? ListFile().Load<DataMonsters>() : std::nullopt;
}

void OldMonsters::DeleteFolders(const DataMonsters& oldMonsters) {
    const DataMonsters current = MonsterSaverrr::LoadMonsterDataJSON();
    for (const DataMonster& old : oldMonsters.dataMonster) {
        if (std::ranges::count(current.dataMonster, old.name, &DataMonster::name) == 0) {
            MonsterFolder::Remove(old.name);
        }
    }
}

void OldMonsters::DeleteList() {
    if (HasList()) {
        Files::Remove(ListFile().File());
    }
}

void OldMonsters::ClearMonstersFiles() {
    // After a `ContentError` the list is still deleted below; an exception of another type leaves
    // before DeleteList and the list stays.
    try {
        DeleteFolders(Read().value_or(DataMonsters()));
    } catch (const ContentError& error) {
        Log::Warning("The previous version's monsters cannot be read: {}", error.what());
    }
    DeleteList();
}

void OldMonsters::ClearMonstersFilesAndPrefs() {
    ClearMonstersFiles();
    GameManager::CleraMonters();
}

}  // namespace zibbo
