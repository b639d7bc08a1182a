#include "engine/storage/DataFolder.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Storage = EngineTest;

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
