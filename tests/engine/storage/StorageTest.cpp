#include "engine/storage/DataFolder.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Storage : public EngineTest {
protected:
    /// The files that writes have staged and left.
    std::vector<std::filesystem::path> Staged() const {
        std::vector<std::filesystem::path> staged;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with(".writing")) {
                staged.push_back(entry.path());
            }
        }
        return staged;
    }
};

TEST_F(Storage, SettingsKeepTheirTypesOverARestart) {
    {
        const DataFolder data(folder);
        Settings::SetInt("coins", 12);
        Settings::SetString("name", "007");
        EXPECT_THROW(DataFolder{folder}, std::runtime_error);
    }
    const DataFolder data(folder);
    EXPECT_EQ(Settings::GetInt("coins"), 12);
    EXPECT_EQ(Settings::GetString("name"), "007");
    EXPECT_EQ(Settings::GetInt("name", -1), -1);
}

TEST_F(Storage, DamagedSettingsAreSetAsideAndStartedAnew) {
    const std::string garbage(4096, 'x');
    Files::Write(folder / "settings.db", garbage);
    const DataFolder data(folder);
    Settings::SetInt("coins", 1);
    EXPECT_EQ(Files::Read(folder / "damaged/1/settings.db"), garbage);
}

TEST_F(Storage, AWriteThatFailsLateLeavesTheOldFileWhole) {
    Files::Write(folder / "save/monsters", "old");
    Files::beforeChange = [changes = 0](const std::filesystem::path& /*path*/) mutable {
        if (++changes == 2) {
            throw std::system_error(ENOSPC, std::generic_category());
        }
    };
    EXPECT_THROW(Files::Write(folder / "save/monsters", "new"), std::system_error);
    EXPECT_EQ(Files::Read(folder / "save/monsters"), "old");
    EXPECT_THAT(Staged(), testing::IsEmpty());
}

TEST_F(Storage, TwoWritesAtOnceIntoOneFolderKeepApart) {
    Paths::SetData(folder / "data");
    for (const std::filesystem::path& place : {folder / "data/save", folder / "shots"}) {
        // The second begins while the first is staged, as another process's or thread's would.
        Files::beforeChange = [&, first = true](const std::filesystem::path& /*path*/) mutable {
            if (std::exchange(first, false)) {
                Files::Write(place / "b", "b");
            }
        };
        Files::Write(place / "a", "a");
        EXPECT_EQ(Files::Read(place / "a"), "a");
        EXPECT_EQ(Files::Read(place / "b"), "b");
    }
    EXPECT_THAT(Staged(), testing::IsEmpty());
}

TEST_F(Storage, WhatAKilledWriteStagedIsClearedAtTheNextStart) {
    Files::Write(folder / ".writing-1-1", "cut short");
    const DataFolder data(folder);
    EXPECT_THAT(Staged(), testing::IsEmpty());
}

TEST_F(Storage, ATransactionThatThrowsChangesNothing) {
    Database database(folder / "test.db", "CREATE TABLE coins (amount CHECK (amount > 0))");
    const auto work = [&] {
        database.Execute("INSERT INTO coins VALUES (?)", {5});
        database.Execute("INSERT INTO coins VALUES (?)", {-5});
    };
    EXPECT_THROW(database.Transaction(work), DatabaseError);
    EXPECT_TRUE(database.Query("SELECT * FROM coins").empty());
}

}  // namespace
}  // namespace engine
