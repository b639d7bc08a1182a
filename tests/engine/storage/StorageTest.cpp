#include "engine/storage/DataFolder.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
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

using Variable = std::optional<std::string>;

Variable Get(const char* name) {
    const char* value = std::getenv(name);
    return value ? Variable(value) : std::nullopt;
}
void Put(const char* name, const Variable& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

TEST_F(Storage, NoFolderIsMadeWhereTheGameWasStartedForWantOfAName) {
    const struct {
        Variable xdgDataHome, home;
        std::filesystem::path data;
    } cases[] = {
        {"/x", "/h", "/x/zibbo"},
        {"x", "/h", "/h/.local/share/zibbo"},
        {{}, "/h", "/h/.local/share/zibbo"},
        {"x", {}, ""},
        {{}, {}, ""},
        {{}, "h", ""},
    };
    const Variable xdgDataHome = Get("XDG_DATA_HOME"), home = Get("HOME");
    for (const auto& each : cases) {
        Put("XDG_DATA_HOME", each.xdgDataHome);
        Put("HOME", each.home);
        EXPECT_EQ(Paths::DefaultData(), each.data) << each.xdgDataHome.value_or("-") << ' ' << each.home.value_or("-");
    }
    Put("XDG_DATA_HOME", xdgDataHome);
    Put("HOME", home);

    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    EXPECT_THROW(DataFolder{""}, std::runtime_error);
    std::filesystem::current_path(started);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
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
