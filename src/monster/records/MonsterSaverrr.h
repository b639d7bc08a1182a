#pragma once

#include "core/SingletonPersistent.h"
#include "core/files/SaveEncriptJSON.h"
#include "monster/records/DataMonster.h"

namespace zibbo {

/// The only reader and writer of the monsters file. Names are compared exactly. The names and levels that it remembers
/// are those of the last *read*: a save does not show in them until the next one. Disk errors are thrown.
class MonsterSaverrr : public SingletonPersistent<MonsterSaverrr> {
public:
    static constexpr std::string_view MONSTERS_DATA = "TU9OU1RFUlNfREFUQQ==";

    static MonsterSaverrr& SetToSave(DataMonster monster);
    /// Appends the current record. Throws `std::invalid_argument` when its name is taken or cannot be a folder's, or
    /// when its level is not one from 1 to the highest.
    static bool Save();
    static bool Load(DataMonsters& monsters);
    /// When the name is found, its record also becomes the current one.
    static bool Load(const std::string& name, DataMonster& monster);
    /// Removes the record and its folder. `onEnd` is called also when there is no such monster.
    static void Delete(const std::string& name, const std::function<void()>& onEnd = {});

    /// Puts an edited monster, under the same name or another, in place of the old one and at the end of the list.
    /// `writePictures` fills its folder, and must not read the monsters file. Whatever fails, and whenever the process
    /// dies, the next read finds the old monster or the new one, whole.
    static void Replace(const std::string& oldName, const DataMonster& monster,
                        const std::function<void()>& writePictures);

    static bool ExistName(const std::string& name);
    /// These two throw `std::out_of_range` for an unknown name.
    static MonsterInfo GetMonsterInfoByName(const std::string& name, bool forceLoad = false);
    static void SaveMonsterInfo(const MonsterInfo& info);

    /// Replaces the whole file in one step, and then its last good copy.
    static bool SaveMonsterDataJSON(const DataMonsters& monsters);
    /// A file that is empty or torn is kept aside and replaced by its last good copy. With no good copy, it is set
    /// aside and reads as no monsters. A missing file gets back those records of the copy whose folders are there.
    /// A record that cannot be true, and a later one of a name already read, is set aside alone.
    static DataMonsters LoadMonsterDataJSON();

    /// Whether the monsters file or its last good copy is there, sound or not: monsters were saved on this computer.
    static bool HasRecords();

    static const DataMonster& GetCurrent() { return Instance->currentMonstertData; }
    /// Nothing before the first read.
    static const std::optional<std::vector<std::string>>& GetListNames() { return Instance->names; }
    /// Whatever is put under this node survives scene changes.
    static Ref<Node> tr() { return Instance->container ? Instance->container : Instance->node; }

protected:
    /// Finishes or undoes what a save cut short left, once the monsters are known, and keeps aside a folder that no
    /// record knows.
    void OnCreate() override;

private:
    static SaveEncriptJSON MonstersFile();
    /// The monsters file as of its last good write, outside the save folder, where no monster's name reaches it.
    static SaveEncriptJSON LastGoodFile();
    struct Records;
    /// Nothing when there is no file. Throws `ContentError` when it is no list of records at all.
    static std::optional<Records> ReadRecords(const SaveEncriptJSON& file);
    /// The last good copy's records; none when it is missing, or damaged, when it is set aside and logged as
    /// `saysDamaged` followed by where it went.
    static std::optional<Records> ReadLastGood(std::string_view saysDamaged);
    /// Writes the file again without the records that cannot be true, once a copy of it is kept.
    static DataMonsters LeaveOutImpossible(const Records& records);
    static void LogImpossible(const Records& records, const std::filesystem::path& aside);
    static void KeepLastGood();
    static DataMonsters PutBackLastGood();
    static std::optional<DataMonsters> PutBackMissing();
    static void ClearLeftovers();
    static DataMonsters ReadAndRemember();
    void Remember(const DataMonsters& monsters);

    /// Scrambles the file. Changing it makes every player's monsters unreadable.
    int key = 0;
    /// Stands in for its own node where that has other children.
    Ref<Node> container;
    FIELDS(key, container)

    DataMonster currentMonstertData;
    std::optional<std::vector<std::string>> names;
    std::map<std::string, MonsterInfo> monstersInfo;
};

}  // namespace zibbo
