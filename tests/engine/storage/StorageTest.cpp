/*
 * Tries storage on real files: settings and databases over restarts and damage, writes that are
 * staged before they replace a file, the syncing of new folders, and starts that must be refused
 * with the right words. Many tests put files in the fixture's folder, open a DataFolder or
 * Database there and look at what is left, with the end of a scope standing for the game's exit.
 * Files::beforeChange lets a test fail or interleave a write midway. Work that needs a small disk
 * or another user runs in a forked child, whose words come back through a pipe.
 */
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <sstream>

#include <fmt/ranges.h>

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
        // The address of log is the key under which the listener is kept. TearDown removes it by
        // the same key, as the lambda must not be called once the fixture is gone.
        Log::OnLine().Add(&log, [this](Log::Level, const std::string& line) { log += line + '\n'; });
    }
    void TearDown() override {
        Log::OnLine().RemoveAll(&log);
        EngineTest::TearDown();
    }

    static constexpr const char* COINS = "CREATE TABLE IF NOT EXISTS coins (amount)";
    // Counts rows, not amounts: one row of 60 gives 1.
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
    // 007 was stored as text, so reading it as a number gives the fallback.
    EXPECT_EQ(Settings::GetInt("name", -1), -1);
}

using Variable = std::optional<std::string>;

// Copies the value, since a later setenv may invalidate what getenv returned. Nothing means unset,
// which is not the same as empty.
Variable Get(const char* name) {
    const char* value = std::getenv(name);
    return value ? Variable(value) : std::nullopt;
}
void Put(const char* name, const Variable& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

TEST_F(Storage, NoFolderIsMadeWhereTheGameWasStartedForWantOfAName) {
    // An absolute XDG_DATA_HOME wins, a relative one is ignored in favour of HOME, and without an
    // absolute HOME the answer is an empty path. So x with /h gives /h/.local/share/zibbo, while h
    // alone gives nothing.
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
    // The environment belongs to the whole process and is put back below; the loop uses EXPECT,
    // which does not return early and skip that.
    const Variable xdgDataHome = Get("XDG_DATA_HOME"), home = Get("HOME");
    for (const auto& each : cases) {
        Put("XDG_DATA_HOME", each.xdgDataHome);
        Put("HOME", each.home);
        EXPECT_EQ(Paths::DefaultData(), each.data) << each.xdgDataHome.value_or("-") << ' ' << each.home.value_or("-");
    }
    Put("XDG_DATA_HOME", xdgDataHome);
    Put("HOME", home);

    const std::filesystem::path started = std::filesystem::current_path();
    // From inside the empty test folder, a data folder made at a relative path would show up in
    // the last check.
    std::filesystem::current_path(folder);
    EXPECT_THROW(DataFolder{""}, std::runtime_error);
    std::filesystem::current_path(started);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(Storage, DamagedSettingsAreSetAsideAndStartedAnew) {
    // 4096 bytes without the header that an SQLite file starts with, so it cannot be taken for a
    // database.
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
    // Both generations have to be torn: a sound older copy would do in place of the newer.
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
            // Copied while the database is open: closing the last connection would move the log
            // into the main file and delete it. The += works on a temporary path, so file and
            // stopped keep their values.
            Files::Write(std::filesystem::path(stopped) += suffix,
                         Files::Read(std::filesystem::path(file) += suffix).value());
        }
    }
    std::string wal = Files::Read(std::filesystem::path(stopped) += "-wal").value();
    // This byte lies in the last page of the log, as a page has at least 512 bytes. Changing it
    // breaks that frame's checksum, and SQLite replays the log only up to the last commit before
    // the break, so the third purchase is lost.
    wal[wal.size() - 100] ^= 0x55;
    Files::Write(std::filesystem::path(stopped) += "-wal", wal);
    Database database(stopped, COINS);
    EXPECT_EQ(Coins(database), 2);
    // The table's creation, then three purchases.
    EXPECT_THAT(log, testing::HasSubstr("the last changes written to it were rolled back (1 of 4)"));
}

TEST_F(Storage, AWriteThatFailsLateLeavesTheOldFileWhole) {
    Files::Write(folder / "save/monsters", "old");
    // The count lives in the mutable lambda. The first change passes and the second fails as on a
    // full disk, so the error comes when the write has already begun.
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
    // Run in this order, as later deeds need what earlier ones left: save/monsters is written,
    // moved to before-edit/save and then set aside from there.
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
        // Made before the work so that it can watch it, and anew for each deed so that a failure
        // is laid to the right one.
        const FolderSyncs syncs(folder);
        work();
        EXPECT_THAT(syncs.Unlasting(), testing::IsEmpty()) << deed;
    }
    // Proves that the last deed really made an older copy, and so that its folder was among those
    // checked.
    EXPECT_TRUE(std::filesystem::exists(Database::OlderCopyOf(folder / "last-good" / books.filename())));
}

TEST_F(Storage, TwoWritesAtOnceIntoOneFolderKeepApart) {
    Paths::SetData(folder / "data");
    // One place lies inside the data folder and one outside it; the two writes must not get in
    // each other's way in either.
    for (const std::filesystem::path& place : {folder / "data/save", folder / "shots"}) {
        // The second begins while the first is staged, as another process's or thread's would.
        Files::beforeChange = [&, first = true](const std::filesystem::path& /*path*/) mutable {
            // The inner Write calls this same hook; without the flag it would start another write
            // each time and never end.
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
        // -5 breaks the CHECK and throws; the transaction must then take back the 5 that was
        // accepted before it.
        database.Execute("INSERT INTO coins VALUES (?)", {-5});
    };
    EXPECT_THROW(database.Transaction(work), DatabaseError);
    EXPECT_TRUE(database.Query("SELECT * FROM coins").empty());
}

using Say = std::function<void(const std::string&)>;

/// Runs `work` in a child process, and collects what it says, a line each time. Nothing when it ends with `status`.
std::optional<std::vector<std::string>> SaidInAChild(const std::function<void(const Say&)>& work, int status) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        // Whatever happens, the child must never go back into the tests.
        try {
            close(pipe[0]);
            // Written straight to the pipe, with no buffer that _exit would lose. The size counts
            // the added newline.
            work([&](const std::string& line) { (void)!write(pipe[1], (line + '\n').data(), line.size() + 1); });
        } catch (...) {
            // _exit runs no destructors or exit handlers and flushes no stdio buffers copied from
            // the parent. The lines said before the throw are already in the pipe.
            _exit(1);
        }
        _exit(0);
    }
    // While the parent holds a writing end, read never returns 0 and the loop below would not end.
    close(pipe[1]);
    std::string said;
    std::array<char, 256> chunk{};
    for (ssize_t got = 0; (got = read(pipe[0], chunk.data(), chunk.size())) > 0;) {
        said.append(chunk.data(), got);
    }
    close(pipe[0]);
    int ended = 0;
    // Only after the pipe is drained: a child blocked on a full pipe would never exit.
    waitpid(child, &ended, 0);
    // A child killed by a signal does not count here: the lines it got out are returned, and the
    // caller's comparison shows what is lacking.
    if (WIFEXITED(ended) && WEXITSTATUS(ended) == status) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream stream(said);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// Whether the data folder opens, or what it says when it does not.
std::string WhatAStartSays(const std::filesystem::path& folder) {
    try {
        const DataFolder data(folder);
        return "opened";
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// What opening each kind of file says on a disk that is full, with the books already there or not. It runs in a child
/// with a small disk of its own; nothing, where this machine cannot mount one.
std::optional<std::vector<std::string>> SaidOnAFullDisk(const std::filesystem::path& disk) {
    // Must differ from 0 and 1, with which SaidInAChild ends a child that finished or threw.
    constexpr int NO_DISK = 2;
    return SaidInAChild(
        [&](const Say& say) {
            std::filesystem::create_directories(disk);
            // A mount namespace of its own, made private all the way down, keeps the tmpfs out of
            // the parent's view and lets it vanish with the child. Without the right to mount, the
            // child ends with NO_DISK.
            if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
                _exit(NO_DISK);
            }
            {
                Database(disk / "books.db", "CREATE TABLE coins (amount)").Execute("INSERT INTO coins VALUES (60)");
            }
            const Descriptor filler(disk / "filler", O_WRONLY | O_CREAT);
            try {
                // Ends only when a write throws, which a disk of 1 MB forces after at most 256
                // blocks.
                for (const std::string block(4096, 'x');;) {
                    filler.Write(block);
                }
            } catch (const std::system_error&) {
            }
            // The first opens books that already exist, the next two must make their files, and
            // the last writes a plain file. Each failure is caught on its own, so four lines come
            // out, in this order.
            const std::function<void()> openings[] = {
                [&] { const Database books(disk / "books.db", "CREATE TABLE IF NOT EXISTS coins (amount)"); },
                [&] { const Database settings(disk / "settings.db", "CREATE TABLE settings (key, value)"); },
                [&] { const DataFolder data(disk / "data"); },
                [&] { Files::Write(disk / "data/save/cache", std::string(8192, 'x')); },
            };
            for (const auto& open : openings) {
                try {
                    open();
                    say("opened");
                } catch (const std::exception& error) {
                    say(error.what());
                }
            }
        },
        NO_DISK);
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

/// A user that may write only what is theirs, for the tests that run as root, which writes anything.
constexpr uid_t PLAYER = 65534;

/// How `chown` and the game's words call a user.
struct UserNames {
    // The trailing colon makes chown set the user's login group as well. That takes an entry to
    // look the group up in, so user 1234 without one is called "the user number 1234" and passed
    // to chown as plain 1234.
    explicit UserNames(uid_t user) {
        const passwd* entry = getpwuid(user);
        said = entry ? entry->pw_name : "the user number " + std::to_string(user);
        owner = entry ? said + ":" : std::to_string(user);
    }
    std::string said, owner;
};

/// A returning player's data folder as the game leaves it, all of it the player's.
void MakePlayersFolder(const std::filesystem::path& data, uid_t player) {
    {
        const DataFolder opened(data);
        // The second opening copies the books, and then again as it closes, keeping the older copy.
        for (int opening = 0; opening < 2; ++opening) {
            const Database books(data / "backend.db", "CREATE TABLE IF NOT EXISTS coins (amount)",
                                 data / "last-good/backend.db");
        }
    }
    Files::Write(data / "save/TU9OU1RFUlNfREFUQQ==", "Ada");
    Files::Write(data / "save/Ada/Head", "painted");
    Files::Write(data / "damaged/1/settings.db", "torn");
    // One case changes this folder's owner, so it must be there. A failed ASSERT returns from this
    // helper only, not from the test that called it.
    ASSERT_TRUE(std::filesystem::exists(data / "last-good/older/backend.db"));
    // The iterator does not yield the folder itself, so it is handed over first. lchown changes a
    // link and not what it points to.
    ASSERT_EQ(lchown(data.c_str(), player, player), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        ASSERT_EQ(lchown(entry.path().c_str(), player, player), 0);
    }
}

/// Every name in the folder, with its owner, mode, size and time of change.
std::vector<std::string> Snapshot(const std::filesystem::path& folder) {
    std::vector<std::string> seen;
    const auto note = [&](const std::filesystem::path& path) {
        struct stat status{};
        lstat(path.c_str(), &status);
        // The time in nanoseconds shows a rewrite that leaves the size alone, and a folder's own
        // time shows a name that came and went.
        seen.push_back(fmt::format("{} {} {:o} {} {}.{}", path.lexically_relative(folder).string(), status.st_uid,
                                   status.st_mode, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec));
    };
    note(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        note(entry.path());
    }
    std::ranges::sort(seen);
    return seen;
}

TEST_F(Storage, AStartThatCouldNotWriteItsFilesIsRefusedAndChangesNothing) {
    const bool asRoot = geteuid() == 0;
    // Root may write anything, so a run as root takes the part of PLAYER in the child; otherwise
    // the current user is the player.
    const uid_t player = asRoot ? PLAYER : geteuid();
    const UserNames names(player);
    const std::filesystem::path data = folder / "data";
    // The player must reach the folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                                             std::filesystem::perms::others_exec);
    // Stands above the string named chmod, which hides the function of that name from there on.
    const auto mode = [&](const char* file, mode_t to) { ASSERT_EQ(chmod((data / file).c_str(), to), 0); };
    const auto roots = [&](const char* file) { ASSERT_EQ(lchown((data / file).c_str(), 0, 0), 0); };
    const std::string chmod = "chmod -R u+rwX " + data.string();
    const std::string chown = fmt::format("chown -R {} {}", names.owner, data.string());
    const std::string giveBack = fmt::format("To give the data folder back to {}, run as root:\n{}", names.said, chown);
    const std::string letWrite = "To let the game write there again, run:\n" + chmod;
    // Each case holds a change to the folder and the whole message it must bring. Several
    // unwritable files make one message that names one and counts the rest: settings.db and
    // backend.db give backend.db and 1 other. The advice follows the causes: chmod for read-only,
    // chown for root's, and both joined by && when they mix.
    const struct {
        const char* what;
        std::function<void()> change;
        std::string said;
        bool ofAnotherUser;
    } cases[] = {
        {"read-only settings", [&] { mode("settings.db", 0444); },
         (data / "settings.db").string() + " cannot be written: it is read-only. " + letWrite, false},
        {"read-only settings and books", [&] { mode("settings.db", 0444), mode("backend.db", 0444); },
         (data / "backend.db").string() +
             " cannot be written: it is read-only, and 1 other in the data folder cannot be written either. " +
             letWrite,
         false},
        {"a read-only folder of pictures", [&] { mode("save/Ada", 0555); },
         (data / "save/Ada").string() + " cannot be written: it is read-only. " + letWrite, false},
        {"books of root's", [&] { roots("backend.db"); },
         (data / "backend.db").string() + " cannot be written: it belongs to root. " + giveBack, true},
        {"the older copy's folder of root's", [&] { roots("last-good/older"); },
         (data / "last-good/older").string() + " cannot be written: it belongs to root. " + giveBack, true},
        {"a log of root's", [&] { roots("zibbo.log"); },
         (data / "zibbo.log").string() + " cannot be written: it belongs to root. " + giveBack, true},
        {"a folder of root's and a read-only file", [&] { roots("save"), mode("settings.db", 0444); },
         fmt::format("{} cannot be written: it belongs to root, and 1 other in the data folder cannot be written "
                     "either. To give the data folder back to {} and let the game write there again, run as root:\n"
                     "{} && {}",
                     (data / "save").string(), names.said, chown, chmod),
         true},
        // A write replaces the monsters file whole, and nothing writes in what was set aside.
        {"files that no start writes into",
         [&] {
             roots("save/TU9OU1RFUlNfREFUQQ=="), mode("save/TU9OU1RFUlNfREFUQQ==", 0444);
             roots("damaged/1"), roots("damaged/1/settings.db");
         },
         "opened", true},
    };
    int skipped = 0;
    for (const auto& each : cases) {
        if (each.ofAnotherUser && !asRoot) {
            ++skipped;
            continue;
        }
        std::filesystem::remove_all(data);
        MakePlayersFolder(data, player);
        each.change();
        // Taken after the change, so that only what the start itself does can differ.
        const std::vector<std::string> before = Snapshot(data);
        constexpr int NOT_THE_PLAYER = 2;
        const std::optional<std::vector<std::string>> said = SaidInAChild(
            [&](const Say& say) {
                // Groups first and the user last: once the user id is given up, the process has no
                // right to change the rest. Setting the saved ids too leaves no way back to root.
                if (asRoot && (setgroups(0, nullptr) != 0 || setresgid(player, player, player) != 0 ||
                               setresuid(player, player, player) != 0)) {
                    _exit(NOT_THE_PLAYER);
                }
                say(WhatAStartSays(data));
            },
            NOT_THE_PLAYER);
        ASSERT_TRUE(said) << "the test could not become user " << player;
        // The child's words were split at newlines and a message may hold one, so the lines are
        // joined again.
        EXPECT_EQ(fmt::format("{}", fmt::join(*said, "\n")), each.said) << each.what;
        if (each.said != "opened") {
            EXPECT_EQ(Snapshot(data), before) << each.what;
        }
        // Else a test that is not root's could not remove it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            // Removing a file needs write access to its folder, not to the file, so folders alone
            // are enough.
            if (entry.is_directory()) {
                std::filesystem::permissions(entry, std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add);
            }
        }
    }
    if (skipped > 0) {
        GTEST_SKIP() << skipped << " cases need files of another user, which only root can make";
    }
}

TEST_F(Storage, AStartAsRootIsRefusedInAnotherUsersFolderAndWritesNothing) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only a start as root shows it";
    }
    const UserNames names(PLAYER);
    const std::filesystem::path home = folder / "home";
    MakePlayersFolder(home / "data", PLAYER);
    // home has to be the player's as well, since the second start below is judged by it.
    ASSERT_EQ(lchown(home.c_str(), PLAYER, PLAYER), 0);
    const std::string why = fmt::format(
        "belongs to {0}, and the game was started as root: {0} could not change what it wrote there. Start the game "
        "as {0}, not as root or with sudo",
        names.said);
    const std::vector<std::string> before = Snapshot(home);
    EXPECT_EQ(WhatAStartSays(home / "data"), fmt::format("The data folder {} {}", (home / "data").string(), why));
    // new/data does not exist, so the nearest folder that does, home, decides.
    EXPECT_EQ(WhatAStartSays(home / "new/data"), fmt::format("The data folder {} would be made in {}, which {}",
                                                             (home / "new/data").string(), home.string(), why));
    EXPECT_EQ(Snapshot(home), before);

    // In its own folder, root plays as ever, whoever owns what is in it.
    MakePlayersFolder(folder / "roots", 0);
    // The owner of the data folder itself decides; a folder of another user's inside it does not
    // stop root.
    ASSERT_EQ(lchown((folder / "roots/save/Ada").c_str(), PLAYER, PLAYER), 0);
    EXPECT_EQ(WhatAStartSays(folder / "roots"), "opened");
}

}  // namespace
}  // namespace engine
