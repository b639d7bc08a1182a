#include "monster/records/MonsterSaverrr.h"

#include <set>

#include "core/D.h"
#include "core/GameManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "monster/records/MonsterFolder.h"

namespace zibbo {

namespace {

DataMonster* FindByName(DataMonsters& monsters, const std::string& name) {
    const auto found = std::ranges::find(monsters.dataMonster, name, &DataMonster::name);
    return found == monsters.dataMonster.end() ? nullptr : &*found;
}

void StoreCount(const DataMonsters& monsters) {
    GameManager::SetNumberOfMonsters(static_cast<int>(monsters.dataMonster.size()));
}

[[noreturn]] void FailUnknown(const std::string& name) {
    throw std::out_of_range(fmt::format("There is no monster named '{}'", name));
}

void RequireFreeName(DataMonsters& monsters, const std::string& name) {
    if (!MonsterFolder::IsValidName(name) || FindByName(monsters, name)) {
        throw std::invalid_argument("That monster name is taken, or cannot be a folder name");
    }
}

/// During an edit this holds a copy of the monsters file, and the old monster's folder. The edit counts from the moment
/// that the copy is removed.
std::filesystem::path BeforeEdit() {
    return Paths::Data() / "before-edit";
}

/// Can itself be cut short and run again.
void UndoUnfinishedEdit() {
    const std::filesystem::path records = BeforeEdit() / MonsterSaverrr::MONSTERS_DATA;
    if (!std::filesystem::exists(records)) {
        return;
    }
    std::vector<std::filesystem::path> kept(std::filesystem::directory_iterator(BeforeEdit()), {});
    // The same steps in the same order on every file system, so that a cut at the nth write cuts the same one.
    std::ranges::sort(kept);
    for (const std::filesystem::path& folder : kept) {
        const std::string name = folder.filename().string();
        if (MonsterFolder::IsValidName(name) &&
            std::filesystem::is_directory(std::filesystem::symlink_status(folder))) {
            MonsterFolder::Remove(name);
            Files::Rename(folder, MonsterFolder::PathOf(name));
        }
    }
    Files::Rename(records, GameManager::getSavePath() / MonsterSaverrr::MONSTERS_DATA);
}

bool IsFile(const std::filesystem::path& path) {
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path));
}

std::set<std::string> NamesOf(const DataMonsters& monsters) {
    std::set<std::string> names;
    std::ranges::transform(monsters.dataMonster, std::inserter(names, names.end()), &DataMonster::name);
    return names;
}

}  // namespace

COMPONENT(MonsterSaverrr)

void MonsterSaverrr::OnCreate() {
    SingletonPersistent::OnCreate();
    if (Instance.Get() != this) {
        return;
    }
    try {
        ClearLeftovers();
    } catch (const std::exception& error) {
        Log::Warning("What an unfinished save left stays until the next start: {}", error.what());
    }
}

MonsterSaverrr& MonsterSaverrr::SetToSave(DataMonster monster) {
    Instance->currentMonstertData = std::move(monster);
    return *Instance;
}

bool MonsterSaverrr::Save() {
    D::Print("y## START - Save");
    const DataMonster& current = GetCurrent();
    DataMonsters monsters = ReadAndRemember();
    RequireFreeName(monsters, current.name);
    monsters.dataMonster.push_back(current);
    return SaveMonsterDataJSON(monsters);
}

bool MonsterSaverrr::Load(DataMonsters& monsters) {
    monsters = ReadAndRemember();
    return true;
}

bool MonsterSaverrr::Load(const std::string& name, DataMonster& monster) {
    DataMonsters monsters = LoadMonsterDataJSON();
    const DataMonster* found = FindByName(monsters, name);
    if (found) {
        monster = Instance->currentMonstertData = *found;
        Instance->Remember(monsters);
    }
    return found != nullptr;
}

void MonsterSaverrr::Delete(const std::string& name, const std::function<void()>& onEnd) {
    DataMonsters monsters = ReadAndRemember();
    auto& records = monsters.dataMonster;
    if (const auto found = std::ranges::find(records, name, &DataMonster::name); found != records.end()) {
        records.erase(found);
        SaveMonsterDataJSON(monsters);
        MonsterFolder::Remove(name);
        Instance->Remember(monsters);
    } else {
        D::Print("Erro al borrar " + name);
    }
    if (onEnd) {
        onEnd();
    }
}

void MonsterSaverrr::Replace(const std::string& oldName, const DataMonster& monster,
                             const std::function<void()>& writePictures) {
    DataMonsters monsters = ReadAndRemember();
    auto& records = monsters.dataMonster;
    const auto old = std::ranges::find(records, oldName, &DataMonster::name);
    const bool hasOld = old != records.end();
    if (hasOld) {
        records.erase(old);
    }
    RequireFreeName(monsters, monster.name);
    records.push_back(monster);

    Files::Remove(BeforeEdit());
    if (hasOld) {
        Files::Write(BeforeEdit() / MONSTERS_DATA, Files::Read(MonstersFile().File()).value());
        if (MonsterFolder::Exists(oldName)) {
            Files::Rename(MonsterFolder::PathOf(oldName), BeforeEdit() / oldName);
        }
    }
    writePictures();
    SaveMonsterDataJSON(monsters);
    Files::Remove(BeforeEdit() / MONSTERS_DATA);
    Instance->currentMonstertData = monster;
    Instance->Remember(monsters);

    std::error_code leftForTheNextEdit;
    std::filesystem::remove_all(BeforeEdit(), leftForTheNextEdit);
}

bool MonsterSaverrr::ExistName(const std::string& name) {
    if (!Instance->names) {
        ReadAndRemember();
    }
    return Instance->monstersInfo.contains(name);
}

MonsterInfo MonsterSaverrr::GetMonsterInfoByName(const std::string& name, bool forceLoad) {
    if (forceLoad) {
        ReadAndRemember();
    }
    if (!ExistName(name)) {
        FailUnknown(name);
    }
    return Instance->monstersInfo.at(name);
}

void MonsterSaverrr::SaveMonsterInfo(const MonsterInfo& info) {
    DataMonsters monsters = ReadAndRemember();
    DataMonster* monster = FindByName(monsters, info.name);
    if (!monster) {
        FailUnknown(info.name);
    }
    monster->level = info.level;
    monster->experience = info.experience;
    SaveMonsterDataJSON(monsters);
}

bool MonsterSaverrr::SaveMonsterDataJSON(const DataMonsters& monsters) {
    MonstersFile().SaveWithKey(monsters, Instance->key);
    KeepLastGood();
    StoreCount(monsters);
    return true;
}

DataMonsters MonsterSaverrr::LoadMonsterDataJSON() {
    UndoUnfinishedEdit();
    std::optional<DataMonsters> monsters;
    try {
        monsters = MonstersFile().LoadWithKey<DataMonsters>(Instance->key);
    } catch (const ContentError&) {
        monsters = PutBackLastGood();
    }
    if (!monsters) {
        return {};
    }
    StoreCount(*monsters);
    return *monsters;
}

SaveEncriptJSON MonsterSaverrr::MonstersFile() {
    return {GameManager::getSavePath(), std::string(MONSTERS_DATA)};
}

SaveEncriptJSON MonsterSaverrr::LastGoodFile() {
    return {Paths::Data() / "last-good", std::string(MONSTERS_DATA)};
}

void MonsterSaverrr::KeepLastGood() {
    try {
        Files::Write(LastGoodFile().File(), Files::Read(MonstersFile().File()).value());
    } catch (const std::system_error& error) {
        // The monsters are saved; only the copy is late, and the next good save or start catches it up.
        Log::Warning("The last good copy of the monsters file could not be written: {}", error.what());
    }
}

DataMonsters MonsterSaverrr::PutBackLastGood() {
    const std::filesystem::path file = MonstersFile().File();
    const SaveEncriptJSON lastGood = LastGoodFile();
    std::optional<DataMonsters> kept;
    try {
        kept = lastGood.LoadWithKey<DataMonsters>(Instance->key);
    } catch (const ContentError&) {
        Log::Warning("The last good copy of the monsters file is damaged, and was moved to {}",
                     Files::SetAside(lastGood.File()).string());
    }
    if (!kept) {
        Log::Warning("The monsters file is damaged, and was moved to {}", Files::SetAside(file).string());
        return {};
    }
    // Copied aside rather than moved, so that a death before the next step leaves a file to try again with.
    const std::filesystem::path aside = Files::CopyAside(file);
    Files::Write(file, Files::Read(lastGood.File()).value());
    Log::Warning("The monsters file is damaged, and was kept in {}; its last good copy, of {} monsters, was put back",
                 aside.string(), kept->dataMonster.size());
    return *kept;
}

void MonsterSaverrr::ClearLeftovers() {
    const DataMonsters monsters = LoadMonsterDataJSON();
    if (std::filesystem::exists(std::filesystem::symlink_status(BeforeEdit()))) {
        Log::Info("Clearing what a finished edit left in {}", BeforeEdit().string());
        Files::Remove(BeforeEdit());
    }
    // Unless the records are known, a folder may be all that is left of a monster.
    const std::optional<std::string> records = Files::Read(MonstersFile().File());
    if (!records) {
        return;
    }
    // The copy lags behind a save whose copy was cut short, and is ahead of an edit that was undone.
    if (Files::Read(LastGoodFile().File()) != records) {
        KeepLastGood();
    }
    // The previous version's folders wait for their trade.
    const std::filesystem::path save = GameManager::getSavePath();
    if (IsFile(save / "monsters")) {
        return;
    }
    std::set<std::string> known = NamesOf(monsters);
    try {
        known.merge(NamesOf(LastGoodFile().LoadWithKey<DataMonsters>(Instance->key).value_or(DataMonsters())));
    } catch (const ContentError&) {
        return;  // It could not be caught up, and may know monsters that the file has lost.
    }
    std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(save), {});
    std::ranges::sort(entries);
    for (const std::filesystem::path& entry : entries) {
        const std::string name = entry.filename().string();
        if (MonsterFolder::Exists(name) && !known.contains(name)) {
            Log::Info("Clearing the folder {}, which a save cut short left", entry.string());
            MonsterFolder::Remove(name);
        }
    }
}

DataMonsters MonsterSaverrr::ReadAndRemember() {
    DataMonsters monsters = LoadMonsterDataJSON();
    Instance->Remember(monsters);
    return monsters;
}

void MonsterSaverrr::Remember(const DataMonsters& monsters) {
    names.emplace();
    monstersInfo.clear();
    for (const DataMonster& monster : monsters.dataMonster) {
        names->push_back(monster.name);
        monstersInfo.try_emplace(monster.name, monster.name, monster.level, monster.experience);
    }
}

}  // namespace zibbo
