#include "core/GameManager.h"
#include "engine/storage/Files.h"
#include "monster/records/MonsterFolder.h"
#include "monster/records/MonsterSaverrr.h"
#include "support/CoreTest.h"

namespace zibbo {

class MonsterSaverrrTest : public CoreTest {
protected:
    static void Save(const std::string& name) {
        MonsterSaverrr::SetToSave({.name = name, .level = 1, .voice = "2"}).Save();
    }
    static std::vector<DataMonster> Stored() { return MonsterSaverrr::LoadMonsterDataJSON().dataMonster; }
    static std::filesystem::path File() { return GameManager::getSavePath() / MonsterSaverrr::MONSTERS_DATA; }
    std::filesystem::path LastGood() const { return folder / "last-good" / MonsterSaverrr::MONSTERS_DATA; }
    /// As the game does on its next start.
    static void Restart() {
        DestroyImmediate(MonsterSaverrr::Instance->node);
        Build("- {name: Saver, MonsterSaverrr: {key: 4660}}");
    }
};

TEST_F(MonsterSaverrrTest, TheFileKeepsItsFormat) {
    Save("Zoë");
    MonsterSaverrr::SaveMonsterInfo({"Zoë", 4, 0.5F});
    EXPECT_EQ(Scramble(Files::Read(File()).value(), 4660),
              R"({"dataMonster":[{"name":"Zoë","level":4,"experience":0.5,"head":"","body":"",)"
              R"("r_arm":"","l_arm":"","r_leg":"","l_leg":"","voice":"2"}]})");
}

TEST_F(MonsterSaverrrTest, ATakenNameIsRefusedAndCaseCounts) {
    Save("Bob");
    EXPECT_THROW(Save("Bob"), std::invalid_argument);
    Save("bob");
    EXPECT_EQ(GameManager::GetNumberOfMonsters(), 2);
    EXPECT_THROW(MonsterSaverrr::GetMonsterInfoByName("BOB", true), std::out_of_range);
}

TEST_F(MonsterSaverrrTest, AnEditCutShortAtAnyStepLeavesTheOldMonsterOrTheNewWhole) {
    for (const std::string newName : {"Bob", "Bobby"}) {
        bool isFinished = false;
        for (int changesAllowed = 0; !isFinished; ++changesAllowed) {
            MonsterSaverrr::SaveMonsterDataJSON({{{.name = "Bob", .voice = "old"}, {.name = "Other"}}});
            Files::Write(MonsterFolder::PathOf("Bob") / "Head", "old");
            Files::Write(MonsterFolder::PathOf("Bob") / "Body", "old");
            Files::beforeChange = [left = changesAllowed](const std::filesystem::path&) mutable {
                if (left-- <= 0) throw std::runtime_error("the disk is gone");
            };
            try {
                MonsterSaverrr::Replace("Bob", {.name = newName, .voice = "new"}, [&] {
                    Files::Write(MonsterFolder::PathOf(newName) / "Head", "new");
                    Files::Write(MonsterFolder::PathOf(newName) / "Body", "new");
                });
                isFinished = true;
            } catch (const std::runtime_error&) {
                isFinished = false;
            }
            Files::beforeChange = {};

            const std::vector<DataMonster> stored = Stored();
            ASSERT_EQ(stored.size(), 2U);
            const DataMonster& bob = isFinished ? stored.back() : stored.front();
            EXPECT_EQ(bob.voice, isFinished ? "new" : "old") << changesAllowed;
            EXPECT_EQ(Files::Read(MonsterFolder::PathOf(bob.name) / "Head"), bob.voice) << changesAllowed;
            EXPECT_EQ(Files::Read(MonsterFolder::PathOf(bob.name) / "Body"), bob.voice) << changesAllowed;
        }
        EXPECT_EQ(MonsterFolder::Exists("Bob"), newName == "Bob");
    }
}

TEST_F(MonsterSaverrrTest, ADamagedFileGivesWayToItsLastGoodCopy) {
    Save("Ada");
    Save("Bo");
    const std::string good = Files::Read(File()).value();
    const std::vector<std::string> damages = {"", good.substr(0, good.size() / 2), std::string(good.size(), '\0'),
                                              Scramble(R"({"dataMonster":[{"na)", 4660)};
    for (int number = 1; const std::string& damaged : damages) {
        Files::Write(File(), damaged);
        EXPECT_THAT(Stored(), testing::ElementsAre(testing::Field(&DataMonster::name, "Ada"),
                                                   testing::Field(&DataMonster::name, "Bo")));
        EXPECT_EQ(Files::Read(File()), good);
        EXPECT_EQ(Files::Read(folder / "damaged" / std::to_string(number++) / File().filename()), damaged);
    }
}

TEST_F(MonsterSaverrrTest, WithNoGoodCopyADamagedFileIsSetAsideAndThePicturesStay) {
    Save("Old");
    Files::Write(MonsterFolder::PathOf("Old") / "Head", "paint");
    Files::Write(File(), "torn");
    Files::Write(LastGood(), "torn too");
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(Files::Read(folder / "damaged/1" / File().filename()), "torn too");
    EXPECT_EQ(Files::Read(folder / "damaged/2" / File().filename()), "torn");
    Restart();
    EXPECT_TRUE(MonsterFolder::Exists("Old"));
    Save("New");
    EXPECT_EQ(Stored().size(), 1U);
}

TEST_F(MonsterSaverrrTest, AStartClearsOnlyWhatNoRecordKnows) {
    const auto restartWith = [&](const std::string& copy, const std::vector<std::string>& folders,
                                 bool isCopyStuck = false) {
        Files::Write(LastGood(), Scramble(copy, 4660));
        for (const std::string& name : folders) {
            Files::Write(MonsterFolder::PathOf(name) / "Head", "paint");
        }
        Files::beforeChange = [&](const std::filesystem::path& path) {
            if (isCopyStuck && path == LastGood()) throw std::system_error(ENOSPC, std::generic_category());
        };
        Restart();
        Files::beforeChange = nullptr;
    };
    const std::string behind = R"({"dataMonster":[{"name":"Ada"},{"name":"Bo"}]})";
    Save("Ada");
    Files::Write(folder / "before-edit/Ada/Head", "old paint");
    restartWith(behind, {"Ada", "Bo", "Cy"});
    EXPECT_TRUE(MonsterFolder::Exists("Ada"));
    EXPECT_FALSE(MonsterFolder::Exists("Bo") || MonsterFolder::Exists("Cy"));
    EXPECT_FALSE(std::filesystem::exists(folder / "before-edit"));
    EXPECT_EQ(Files::Read(LastGood()), Files::Read(File())) << "the copy catches up first";

    restartWith(behind, {"Bo", "Cy"}, true);
    EXPECT_TRUE(MonsterFolder::Exists("Bo")) << "a copy that could not catch up still knows it";
    EXPECT_FALSE(MonsterFolder::Exists("Cy"));

    Files::Write(File(), "torn");
    restartWith("torn too", {"Cy"});
    EXPECT_TRUE(MonsterFolder::Exists("Cy")) << "with the records lost, a folder may be all that is left of a monster";
}

TEST_F(MonsterSaverrrTest, AMonsterLosesItsPicturesOnlyOnceItsRecordHasGone) {
    Save("Bob");
    Files::Write(MonsterFolder::PathOf("Bob") / "Head", "paint");
    Files::beforeChange = [](const auto&) { throw std::runtime_error("disk full"); };
    EXPECT_ANY_THROW(MonsterSaverrr::Delete("Bob"));
    EXPECT_TRUE(MonsterSaverrr::ExistName("Bob") && MonsterFolder::Exists("Bob"));
    Files::beforeChange = nullptr;
    MonsterSaverrr::Delete("Bob");
    EXPECT_FALSE(MonsterSaverrr::ExistName("Bob") || MonsterFolder::Exists("Bob"));
}

TEST_F(MonsterSaverrrTest, ANameNeverReachesOutsideItsOwnFolder) {
    Files::Write(folder / "outside/keep", "safe");
    MonsterSaverrr::SaveMonsterDataJSON({{{.name = "../outside"}, {.name = "link"}, {.name = ""}}});
    std::filesystem::create_directory_symlink(folder / "outside", GameManager::getSavePath() / "link");
    for (const DataMonster& monster : Stored()) {
        MonsterSaverrr::Delete(monster.name);
    }
    EXPECT_EQ(Files::Read(folder / "outside/keep"), "safe");
    EXPECT_TRUE(Files::Read(File()) && Stored().empty());

    for (const char* name : {".", "..", "a/b", "a\\b", "a\nb", "notifications.bin", "TU9OU1RFUlNfREFUQQ=="}) {
        EXPECT_FALSE(MonsterFolder::IsValidName(name)) << name;
    }
    EXPECT_FALSE(MonsterFolder::IsValidName(std::string(256, 'a')));
    EXPECT_TRUE(MonsterFolder::IsValidName(" ") && MonsterFolder::IsValidName("Zoë"));
}

}  // namespace zibbo
