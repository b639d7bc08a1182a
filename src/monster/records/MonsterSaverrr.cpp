#include "monster/records/MonsterSaverrr.h"

#include <cmath>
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

bool HasName(const DataMonsters& monsters, const std::string& name) {
    return std::ranges::count(monsters.dataMonster, name, &DataMonster::name) > 0;
}

void StoreCount(const DataMonsters& monsters) {
    GameManager::SetNumberOfMonsters(static_cast<int>(monsters.dataMonster.size()));
}

[[noreturn]] void FailUnknown(const std::string& name) {
    throw std::out_of_range(fmt::format("There is no monster named '{}'", name));
}

std::string Listed(const std::vector<std::string>& names) {
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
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
    std::vector<std::string> names;
    for (const std::filesystem::path& folder : kept) {
        const std::string name = folder.filename().string();
        if (MonsterFolder::IsValidName(name) &&
            std::filesystem::is_directory(std::filesystem::symlink_status(folder))) {
            MonsterFolder::Remove(name);
            Files::Rename(folder, MonsterFolder::PathOf(name));
            names.push_back(name);
        }
    }
    Files::Rename(records, GameManager::getSavePath() / MonsterSaverrr::MONSTERS_DATA);
    Log::Info("An edit was cut short, and was undone: the monsters file and the pictures of {} are as before it",
              Listed(names));
}

bool IsFile(const std::filesystem::path& path) {
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path));
}

std::set<std::string> NamesOf(const DataMonsters& monsters) {
    std::set<std::string> names;
    std::ranges::transform(monsters.dataMonster, std::inserter(names, names.end()), &DataMonster::name);
    return names;
}

/// The beginning of a record, for a log line.
std::string Excerpt(const Value& record) {
    constexpr std::size_t MOST = 160;
    std::string text = record.ToJson();
    if (text.size() > MOST) {
        std::size_t end = MOST;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
            --end;  // Not within a character.
        }
        text = text.substr(0, end) + "...";
    }
    return text;
}

/// Nothing when the record could be one that the game saved. Of two records with one name the first is the monster,
/// since both would own the same folder.
std::optional<std::string> ProblemOf(const DataMonster& monster, const DataMonsters& earlier) {
    if (monster.name.empty()) {
        return "it has no name";
    }
    if (!MonsterFolder::IsValidName(monster.name)) {
        return fmt::format("its name, '{}', cannot be a folder's", monster.name);
    }
    if (HasName(earlier, monster.name)) {
        return fmt::format("an earlier monster is named '{}' too", monster.name);
    }
    if (monster.level < 1 || monster.level > DataMonster::HIGHEST_LEVEL) {
        return fmt::format("{}'s level, {}, is not one from 1 to {}", monster.name, monster.level,
                           DataMonster::HIGHEST_LEVEL);
    }
    if (!std::isfinite(monster.experience)) {
        return fmt::format("{}'s experience is not a number", monster.name);
    }
    return std::nullopt;
}

/// What would be set aside on reading is not written: a name that is taken or cannot be a folder's, say.
void RequireSound(const DataMonsters& monsters, const DataMonster& monster) {
    if (const std::optional<std::string> problem = ProblemOf(monster, monsters)) {
        throw std::invalid_argument(fmt::format("That monster cannot be saved: {}", *problem));
    }
}

}  // namespace

/// A monsters file read one record at a time, so that one record that cannot be true costs no other.
struct MonsterSaverrr::Records {
    DataMonsters monsters;
    /// Why each record that was left out cannot be true, in the file's order.
    std::vector<std::string> impossible;
};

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
    RequireSound(monsters, current);
    monsters.dataMonster.push_back(current);
    SaveMonsterDataJSON(monsters);
    MonsterFolder::MarkFinished(current.name);
    return true;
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
        // Once the record has gone, the folder is what a release cut short would leave.
        MonsterFolder::MarkUnfinished(name);
        SaveMonsterDataJSON(monsters);
        MonsterFolder::Remove(name);
        MonsterFolder::MarkFinished(name);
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
    RequireSound(monsters, monster);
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
    MonsterFolder::MarkFinished(monster.name);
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
    std::optional<Records> records;
    std::optional<DataMonsters> monsters;
    try {
        records = ReadRecords(MonstersFile());
    } catch (const ContentError&) {
        monsters = PutBackLastGood();
    }
    if (records) {
        monsters = LeaveOutImpossible(*records);
    } else if (!monsters) {
        monsters = PutBackMissing();
    }
    if (!monsters) {
        return {};
    }
    StoreCount(*monsters);
    return *monsters;
}

bool MonsterSaverrr::HasRecords() {
    return IsFile(MonstersFile().File()) || IsFile(LastGoodFile().File());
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

std::optional<MonsterSaverrr::Records> MonsterSaverrr::ReadRecords(const SaveEncriptJSON& file) {
    const std::optional<Value> text = file.LoadWithKey<Value>(Instance->key);
    if (!text) {
        return std::nullopt;
    }
    if (!text->IsMap()) {
        text->Fail("expected a list of monsters");
    }
    Records records;
    for (int number = 1; const Value& record : (*text)["dataMonster"].Items()) {
        std::optional<std::string> problem;
        DataMonster monster;
        try {
            monster = FieldReader(Format::PlainJson).Read<DataMonster>(record);
            problem = ProblemOf(monster, records.monsters);
        } catch (const ContentError& error) {
            problem = error.what();
        }
        if (problem) {
            records.impossible.push_back(fmt::format("record {}, {}: {}", number, Excerpt(record), *problem));
        } else {
            records.monsters.dataMonster.push_back(std::move(monster));
        }
        ++number;
    }
    return records;
}

void MonsterSaverrr::LogImpossible(const Records& records, const std::filesystem::path& aside) {
    for (const std::string& problem : records.impossible) {
        Log::Warning("A monster's record cannot be true ({}), and was set aside; the file as it was is kept in {}",
                     problem, aside.string());
    }
}

DataMonsters MonsterSaverrr::LeaveOutImpossible(const Records& records) {
    if (!records.impossible.empty()) {
        // Copied whole before it is written again, so that a death between the two only sets them aside twice.
        LogImpossible(records, Files::CopyAside(MonstersFile().File()));
        SaveMonsterDataJSON(records.monsters);
    }
    return records.monsters;
}

std::optional<MonsterSaverrr::Records> MonsterSaverrr::ReadLastGood(std::string_view saysDamaged) {
    const SaveEncriptJSON lastGood = LastGoodFile();
    try {
        return ReadRecords(lastGood);
    } catch (const ContentError&) {
        Log::Warning("{}{}", saysDamaged, Files::SetAside(lastGood.File()).string());
        return std::nullopt;
    }
}

DataMonsters MonsterSaverrr::PutBackLastGood() {
    const std::filesystem::path file = MonstersFile().File();
    const SaveEncriptJSON lastGood = LastGoodFile();
    const std::optional<Records> kept =
        ReadLastGood("The last good copy of the monsters file is damaged, and was moved to ");
    if (!kept) {
        Log::Warning("The monsters file is damaged, and was moved to {}", Files::SetAside(file).string());
        return {};
    }
    // Copied aside rather than moved, so that a death before the next step leaves a file to try again with.
    const std::filesystem::path aside = Files::CopyAside(file);
    Files::Write(file, Files::Read(lastGood.File()).value());
    Log::Warning("The monsters file is damaged, and was kept in {}; its last good copy, of {} monsters, was put back",
                 aside.string(), kept->monsters.dataMonster.size());
    return LeaveOutImpossible(*kept);
}

std::optional<DataMonsters> MonsterSaverrr::PutBackMissing() {
    const SaveEncriptJSON lastGood = LastGoodFile();
    const std::optional<Records> kept =
        ReadLastGood("The monsters file is missing, and its last good copy is damaged; the copy was moved to ");
    if (!kept) {
        return std::nullopt;  // A new player, or one whose copy is damaged too.
    }
    // Without its pictures a monster cannot be shown, and the lobby would start over for it.
    Records found{.impossible = kept->impossible};
    std::vector<std::string> gone;
    for (const DataMonster& monster : kept->monsters.dataMonster) {
        if (MonsterFolder::Exists(monster.name)) {
            found.monsters.dataMonster.push_back(monster);
        } else {
            gone.push_back(monster.name);
        }
    }
    const bool isAnyPutBack = !found.monsters.dataMonster.empty();
    if (!gone.empty() || !found.impossible.empty()) {
        // The copy is about to be caught up with what is put back; with nothing to put back, it moves.
        const std::filesystem::path aside =
            isAnyPutBack ? Files::CopyAside(lastGood.File()) : Files::SetAside(lastGood.File());
        if (!gone.empty()) {
            Log::Warning(
                "The monsters file is missing, and so are the pictures of {}, which its last good copy, kept in "
                "{}, knows; they were not put back",
                Listed(gone), aside.string());
        }
        LogImpossible(found, aside);
    }
    if (!isAnyPutBack) {
        return std::nullopt;
    }
    SaveMonsterDataJSON(found.monsters);
    std::vector<std::string> names;
    std::ranges::transform(found.monsters.dataMonster, std::back_inserter(names), &DataMonster::name);
    Log::Warning("The monsters file is missing; the monsters {} were put back from its last good copy", Listed(names));
    return found.monsters;
}

void MonsterSaverrr::ClearLeftovers() {
    const DataMonsters monsters = LoadMonsterDataJSON();
    if (std::filesystem::exists(std::filesystem::symlink_status(BeforeEdit()))) {
        Log::Info("Clearing what an edit left in {}", BeforeEdit().string());
        Files::Remove(BeforeEdit());
    }
    const std::optional<std::string> records = Files::Read(MonstersFile().File());
    // The copy lags behind a save whose copy was cut short, and is ahead of an edit that was undone.
    if (records && Files::Read(LastGoodFile().File()) != records) {
        KeepLastGood();
    }
    // The previous version's folders wait for their trade.
    const std::filesystem::path save = GameManager::getSavePath();
    if (IsFile(save / "monsters")) {
        return;
    }
    std::set<std::string> known = NamesOf(monsters);
    // Without the records, not even a marked folder is known to be a cut-short save's: its record may be among those
    // lost.
    bool areRecordsKnown = records.has_value();
    try {
        if (const std::optional<Records> copy = ReadRecords(LastGoodFile())) {
            known.merge(NamesOf(copy->monsters));
        }
    } catch (const ContentError&) {
        areRecordsKnown = false;  // It could not be caught up, and may know monsters that the file has lost.
    }
    // A folder that no record knows may be all that is left of a monster, and is only deleted when a save marked it.
    std::error_code noFolderYet;
    std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(save, noFolderYet), {});
    std::ranges::sort(entries);
    for (const std::filesystem::path& entry : entries) {
        const std::string name = entry.filename().string();
        if (!MonsterFolder::Exists(name) || known.contains(name)) {
            continue;
        }
        if (areRecordsKnown && MonsterFolder::IsMarkedUnfinished(name)) {
            Log::Info("Clearing the folder {}, which a save or a release cut short left", entry.string());
            MonsterFolder::Remove(name);
        } else {
            Log::Warning("No monster's record knows the folder {}, so it was kept in {}", entry.string(),
                         Files::SetAside(entry).string());
        }
    }
    for (const DataMonster& monster : monsters.dataMonster) {
        if (!MonsterFolder::Exists(monster.name)) {
            Log::Warning("The monster {} has no folder of pictures; {} is missing", monster.name,
                         MonsterFolder::PathOf(monster.name).string());
        }
    }
    // Each mark is now of a folder that is saved, cleared or kept aside.
    if (std::filesystem::exists(std::filesystem::symlink_status(MonsterFolder::Marks()))) {
        Files::Remove(MonsterFolder::Marks());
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
