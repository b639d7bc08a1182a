#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <sstream>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Database.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"
#include "support/FolderSyncs.h"

namespace engine {
namespace {

class Storage : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::OnLine().Add(&log, [this](Log::Level, const std::string& line) { log += line + '\n'; });
    }
    void TearDown() override {
        Log::OnLine().RemoveAll(&log);
        EngineTest::TearDown();
    }

    static constexpr const char* COINS = "CREATE TABLE IF NOT EXISTS coins (amount)";
    static int Coins(Database& database) {
        return static_cast<int>(database.Query("SELECT count(*) AS count FROM coins").at(0)["count"].AsInt64());
    }

    std::string log;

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

TEST_F(Storage, ADamagedDatabaseIsPutBackFromItsSoundCopy) {
    const std::filesystem::path file = folder / "books.db";
    const std::filesystem::path copy = folder / "last-good/books.db";
    {
        Database database(file, COINS, copy);
        database.Execute("INSERT INTO coins VALUES (60)");
    }
    // Books made in an opening are copied from the next one on.
    {
        const Database reopened(file, COINS, copy);
    }
    const std::string sound = Files::Read(file).value();
    const std::vector<std::string> damages = {sound.substr(0, sound.size() / 2), std::string(sound.size(), '\0'),
                                              std::string(sound.size(), 'x')};
    for (const std::string& damaged : damages) {
        Files::Write(file, damaged);
        Database database(file, COINS, copy);
        EXPECT_TRUE(database.WasPutBack());
        EXPECT_EQ(Coins(database), 1);
    }
    EXPECT_THAT(log, testing::HasSubstr("was put back from its sound copy"));
    Files::Write(copy, "torn");
    Files::Write(Database::OlderCopyOf(copy), "torn");
    Files::Write(file, "torn too");
    Database database(file, COINS, copy);
    EXPECT_FALSE(database.WasPutBack());
    EXPECT_EQ(Coins(database), 0) << "with no sound copy of either generation, the books start anew";
}

TEST_F(Storage, ChangesThatADamagedLogLosesAreLogged) {
    const std::filesystem::path file = folder / "books.db";
    const std::filesystem::path stopped = folder / "stopped/books.db";
    {
        Database database(file, COINS);
        for (int purchase = 0; purchase < 3; ++purchase) {
            database.Execute("INSERT INTO coins VALUES (?)", {purchase});
        }
        // As a game that dies now leaves them.
        for (const char* suffix : {"", "-wal"}) {
            Files::Write(std::filesystem::path(stopped) += suffix,
                         Files::Read(std::filesystem::path(file) += suffix).value());
        }
    }
    std::string wal = Files::Read(std::filesystem::path(stopped) += "-wal").value();
    wal[wal.size() - 100] ^= 0x55;
    Files::Write(std::filesystem::path(stopped) += "-wal", wal);
    Database database(stopped, COINS);
    EXPECT_EQ(Coins(database), 2);
    // The table's creation, then three purchases.
    EXPECT_THAT(log, testing::HasSubstr("the last changes written to it were rolled back (1 of 4)"));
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

TEST_F(Storage, EachFolderThatIsMadeIsSyncedIntoItsParentBeforeAnythingInItIs) {
    const std::filesystem::path books = folder / "backend.db";
    const std::pair<std::string_view, std::function<void()>> deeds[] = {
        {"a new data folder",
         [&] {
             const DataFolder data(folder);
             Files::Write(folder / "save/monsters", "records");
         }},
        {"a write into a new folder", [&] { Files::Write(folder / "unfinished/Cy", ""); }},
        {"a move into a new folder", [&] { Files::Rename(folder / "save", folder / "before-edit/save"); }},
        {"a file set aside", [&] { Files::SetAside(folder / "before-edit/save/monsters"); }},
        // Copied at the second opening, and again at its closing, which keeps the first copy as the older one.
        {"the copies of a database",
         [&] {
             {
                 const Database made(books, COINS, folder / "last-good" / books.filename());
             }
             const Database opened(books, COINS, folder / "last-good" / books.filename());
         }},
    };
    for (const auto& [deed, work] : deeds) {
        const FolderSyncs syncs(folder);
        work();
        EXPECT_THAT(syncs.Unlasting(), testing::IsEmpty()) << deed;
    }
    EXPECT_TRUE(std::filesystem::exists(Database::OlderCopyOf(folder / "last-good" / books.filename())));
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

/// What opening each kind of file says on a disk that is full, with the books already there or not. It runs in a child
/// with a small disk of its own; nothing, where this machine cannot mount one.
std::optional<std::vector<std::string>> SaidOnAFullDisk(const std::filesystem::path& disk) {
    constexpr int NO_DISK = 2;
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        // Whatever happens, the child must never go back into the tests.
        try {
            close(pipe[0]);
            std::filesystem::create_directories(disk);
            if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
                _exit(NO_DISK);
            }
            {
                Database(disk / "books.db", "CREATE TABLE coins (amount)").Execute("INSERT INTO coins VALUES (60)");
            }
            const Descriptor filler(disk / "filler", O_WRONLY | O_CREAT);
            try {
                for (const std::string block(4096, 'x');;) {
                    filler.Write(block);
                }
            } catch (const std::system_error&) {
            }
            const std::function<void()> openings[] = {
                [&] { const Database books(disk / "books.db", "CREATE TABLE IF NOT EXISTS coins (amount)"); },
                [&] { const Database settings(disk / "settings.db", "CREATE TABLE settings (key, value)"); },
                [&] { const DataFolder data(disk / "data"); },
                [&] { Files::Write(disk / "data/save/cache", std::string(8192, 'x')); },
            };
            const auto say = [&](const std::string& line) {
                (void)!write(pipe[1], (line + '\n').data(), line.size() + 1);
            };
            for (const auto& open : openings) {
                try {
                    open();
                    say("opened");
                } catch (const std::exception& error) {
                    say(error.what());
                }
            }
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    close(pipe[1]);
    std::string said;
    std::array<char, 256> chunk{};
    for (ssize_t got = 0; (got = read(pipe[0], chunk.data(), chunk.size())) > 0;) {
        said.append(chunk.data(), got);
    }
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == NO_DISK) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream stream(said);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST_F(Storage, AStartOnAFullDiskSaysTheDiskIsFull) {
    const std::optional<std::vector<std::string>> said = SaidOnAFullDisk(folder / "disk");
    if (!said) {
        GTEST_SKIP() << "no small disk can be mounted here";
    }
    EXPECT_THAT(*said, testing::ElementsAre(testing::EndsWith("books.db cannot be opened: the disk is full"),
                                            testing::EndsWith("settings.db cannot be opened: the disk is full"),
                                            testing::EndsWith("data/settings.db cannot be opened: the disk is full"),
                                            testing::EndsWith("data/save/cache cannot be written: the disk is full")));
}

}  // namespace
}  // namespace engine
