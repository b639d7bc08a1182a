/*
 * Tests that a monster's record and its folder of pictures stay together when a write fails or a
 * file is damaged. The records are in one scrambled file with a last good copy. A load repairs the
 * file from that copy or sets the damage aside, and a start also deals with folders that no record
 * names. The tests damage files by hand or make Files::beforeChange throw, then load or restart
 * and compare. Loading can itself write, so the tests that cut a deed short clear that hook before
 * they load.
 */
#include "core/GameManager.h"
#include "engine/storage/Files.h"
#include "monster/records/MonsterFolder.h"
#include "monster/records/MonsterSaverrr.h"
#include "monster/rig/MonsterCategories.h"
#include "monster/rig/MonsterPictures.h"
#include "support/CoreTest.h"
#include "support/FolderSyncs.h"

namespace zibbo {

class MonsterSaverrrTest : public CoreTest {
protected:
    static void Save(const std::string& name) {
        MonsterSaverrr::SetToSave({.name = name, .level = 1, .voice = "2"}).Save();
    }
    // Loading may repair the file or set it aside, so a call to this can change the disk.
    static std::vector<DataMonster> Stored() { return MonsterSaverrr::LoadMonsterDataJSON().dataMonster; }
    static std::filesystem::path File() { return GameManager::getSavePath() / MonsterSaverrr::MONSTERS_DATA; }
    std::filesystem::path LastGood() const { return folder / "last-good" / MonsterSaverrr::MONSTERS_DATA; }
    /// As the game does on its next start.
    static void Restart() {
        // The old saver has to go before the next is built, since both are reached through
        // Instance. The new one needs the same key that is passed to Scramble here, or it could
        // not read the files the tests write.
        DestroyImmediate(MonsterSaverrr::Instance->node);
        Build("- {name: Saver, MonsterSaverrr: {key: 4660}}");
    }

    /// A monsters file that holds these records, each written as JSON.
    static std::string FileOf(const std::vector<std::string>& records) {
        // The records go in as raw text, so broken ones can be put among good ones. Scramble works
        // both ways: the same call with the same key turns the file back into JSON.
        return Scramble(fmt::format(R"({{"dataMonster":[{}]}})", fmt::join(records, ",")), 4660);
    }
    static std::vector<std::string> NamesStored() {
        std::vector<std::string> names;
        std::ranges::transform(Stored(), std::back_inserter(names), &DataMonster::name);
        return names;
    }
    /// Six pictures that tell whose they are.
    static MonsterPictures::Table PicturesOf(const std::string& name) {
        MonsterPictures::Table pictures;
        for (const std::string part : MONSTER_CATEGORIES) {
            // The owner's name is in the content, so pictures that end up in another monster's
            // folder are noticed.
            pictures[part] = name + "'s " + part;
        }
        return pictures;
    }
    static void Paint(const std::string& name) {
        for (const auto& [part, png] : PicturesOf(name)) {
            // Writes straight to the folder and leaves no mark of a save. If the monster has no
            // record, a start therefore sets this folder aside and does not clear it.
            Files::Write(MonsterFolder::PathOf(name) / part, png);
        }
    }
    static bool HoldsPicturesOf(const std::filesystem::path& place, const std::string& name) {
        // A missing picture reads as an empty optional, which equals no text, so it fails the
        // check. Extra files in the folder go unnoticed.
        return std::ranges::all_of(PicturesOf(name), [&](const auto& picture) {
            return Files::Read(place / picture.first) == picture.second;
        });
    }
    /// The monster's folders in `damaged/`.
    std::vector<std::filesystem::path> KeptAside(const std::string& name) const {
        std::vector<std::filesystem::path> kept;
        std::error_code none;
        // Damage is kept in numbered folders, and a monster can be in more than one. With the
        // error code, a missing `damaged/` gives an empty walk and not an exception, so the answer
        // is an empty list.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "damaged", none)) {
            if (std::filesystem::is_directory(entry.path() / name)) kept.push_back(entry.path() / name);
        }
        return kept;
    }
    /// The monsters files kept in `damaged/`, unscrambled.
    std::vector<std::string> RecordsAside() const {
        std::vector<std::string> kept;
        std::error_code none;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "damaged", none)) {
            // A numbered folder may hold nothing but pictures, and then it is passed over.
            if (auto text = Files::Read(entry.path() / File().filename())) kept.push_back(Scramble(*text, 4660));
        }
        return kept;
    }

    /// Collects what is logged while it lives.
    struct LogLines {
        LogLines() {
            // The listener writes into this object and is registered under the address of text. It
            // has to be removed before text dies, and a copy would have another address and no
            // listener, so copying is barred.
            Log::OnLine().Add(&text, [this](Log::Level, const std::string& line) { text += line + '\n'; });
        }
        ~LogLines() { Log::OnLine().RemoveAll(&text); }
        LogLines(const LogLines&) = delete;
        LogLines& operator=(const LogLines&) = delete;
        std::string text;
    };
};

TEST_F(MonsterSaverrrTest, TheFileKeepsItsFormat) {
    Save("Zoë");
    // Changes the level and the experience and leaves the voice that Save gave. The comparison
    // below covers the whole text, so the order of the fields and the empty parts count too.
    MonsterSaverrr::SaveMonsterInfo({"Zoë", 4, 0.5F});
    EXPECT_EQ(Scramble(Files::Read(File()).value(), 4660),
              R"({"dataMonster":[{"name":"Zoë","level":4,"experience":0.5,"head":"","body":"",)"
              R"("r_arm":"","l_arm":"","r_leg":"","l_leg":"","voice":"2"}]})");
}

TEST_F(MonsterSaverrrTest, ATakenNameIsRefusedAndCaseCounts) {
    Save("Bob");
    EXPECT_THROW(Save("Bob"), std::invalid_argument);
    Save("bob");
    // Bob and bob are two monsters and BOB is neither. The refused save has added nothing to the
    // count.
    EXPECT_EQ(GameManager::GetNumberOfMonsters(), 2);
    EXPECT_THROW(MonsterSaverrr::GetMonsterInfoByName("BOB", true), std::out_of_range);
}

TEST_F(MonsterSaverrrTest, AnEditCutShortAtAnyStepLeavesTheOldMonsterOrTheNewWhole) {
    for (const std::string newName : {"Bob", "Bobby"}) {
        bool isFinished = false;
        // Round n lets n changes through and fails the next one, so the edit is cut at each of its
        // steps in turn, starting with the very first, until a round gets to the end.
        for (int changesAllowed = 0; !isFinished; ++changesAllowed) {
            // Sets the same two records and old pictures again, whatever the round before left
            // behind.
            MonsterSaverrr::SaveMonsterDataJSON(
                {{{.name = "Bob", .level = 1, .voice = "old"}, {.name = "Other", .level = 1}}});
            Files::Write(MonsterFolder::PathOf("Bob") / "Head", "old");
            Files::Write(MonsterFolder::PathOf("Bob") / "Body", "old");
            // The count lives inside the hook and keeps falling, so once one change has failed the
            // later ones fail too, including any attempt to tidy up.
            Files::beforeChange = [left = changesAllowed](const std::filesystem::path&) mutable {
                if (left-- <= 0) throw std::runtime_error("the disk is gone");
            };
            try {
                MonsterSaverrr::Replace("Bob", {.name = newName, .level = 1, .voice = "new"}, [&] {
                    Files::Write(MonsterFolder::PathOf(newName) / "Head", "new");
                    Files::Write(MonsterFolder::PathOf(newName) / "Body", "new");
                });
                isFinished = true;
            } catch (const std::runtime_error&) {
                isFinished = false;
            }
            // Cleared before the load, which may have to write to put things right.
            Files::beforeChange = {};

            const std::vector<DataMonster> stored = Stored();
            ASSERT_EQ(stored.size(), 2U);
            // A finished edit moves the record to the end of the list; an edit that was cut short
            // leaves it at the front.
            const DataMonster& bob = isFinished ? stored.back() : stored.front();
            EXPECT_EQ(bob.voice, isFinished ? "new" : "old") << changesAllowed;
            // Voice and pictures hold the same word, old or new, so a mixture of the two fails
            // here.
            EXPECT_EQ(Files::Read(MonsterFolder::PathOf(bob.name) / "Head"), bob.voice) << changesAllowed;
            EXPECT_EQ(Files::Read(MonsterFolder::PathOf(bob.name) / "Body"), bob.voice) << changesAllowed;
        }
        // After a rename the folder under the old name must be gone; an edit that keeps the name
        // keeps the folder.
        EXPECT_EQ(MonsterFolder::Exists("Bob"), newName == "Bob");
    }
}

TEST_F(MonsterSaverrrTest, ASaveAndAnEditSyncEachFolderTheyMakeIntoItsParent) {
    const std::pair<std::string_view, std::function<void()>> deeds[] = {
        {"a new monster",
         [] {
             MonsterPictures::Write("Cy", PicturesOf("Cy"));
             MonsterSaverrr::SetToSave({.name = "Cy", .level = 1}).Save();
         }},
        {"an edit",
         [] {
             MonsterSaverrr::Replace("Cy", {.name = "Cyd", .level = 1},
                                     [] { MonsterPictures::Write("Cyd", PicturesOf("Cyd")); });
         }},
    };
    // The order matters, since the edit works on the monster that the first deed saved. Each deed
    // gets its own watcher. On POSIX systems a new folder is sure to survive a power cut only
    // after its parent has been synced too.
    for (const auto& [deed, work] : deeds) {
        const FolderSyncs syncs(folder);
        work();
        EXPECT_THAT(syncs.Unlasting(), testing::IsEmpty()) << deed;
    }
    EXPECT_TRUE(HoldsPicturesOf(MonsterFolder::PathOf("Cyd"), "Cyd"));
}

TEST_F(MonsterSaverrrTest, ADamagedFileGivesWayToItsLastGoodCopy) {
    Save("Ada");
    Save("Bo");
    const std::string good = Files::Read(File()).value();
    // Four kinds of damage: an empty file, the first half, zeros at full length, and text that
    // unscrambles well but stops in the middle of a record.
    const std::vector<std::string> damages = {"", good.substr(0, good.size() / 2), std::string(good.size(), '\0'),
                                              Scramble(R"({"dataMonster":[{"na)", 4660)};
    // Each load puts the good file back, so the next round can damage it anew. The damaged ones
    // collect in `damaged/1` to `damaged/4`, none written over another.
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
    // The copy is set aside before the file, which is why it gets number 1.
    EXPECT_EQ(Files::Read(folder / "damaged/1" / File().filename()), "torn too");
    EXPECT_EQ(Files::Read(folder / "damaged/2" / File().filename()), "torn");
    // The start moves the folder that no record names any more into `damaged/1`, beside the torn
    // copy.
    Restart();
    EXPECT_FALSE(MonsterFolder::Exists("Old")) << "no new monster of that name can paint over it";
    EXPECT_EQ(Files::Read(folder / "damaged/1/Old/Head"), "paint");
    Save("New");
    EXPECT_EQ(Stored().size(), 1U);
}

TEST_F(MonsterSaverrrTest, AStartClearsOnlyWhatASaveCutShortLeftAndKeepsWhatNoRecordKnows) {
    // Sets the scene for one start: the given text as the copy, painted folders without a mark,
    // and a mark for Cy. With isCopyStuck, writing to the copy fails as on a full disk while other
    // changes go through.
    const auto restartWith = [&](const std::string& copy, const std::vector<std::string>& folders,
                                 bool isCopyStuck = false) {
        Files::Write(LastGood(), Scramble(copy, 4660));
        for (const std::string& name : folders) {
            Files::Write(MonsterFolder::PathOf(name) / "Head", "paint");
        }
        Files::Write(MonsterFolder::MarkOf("Cy"), "");  // A save that was cut short.
        Files::beforeChange = [&](const std::filesystem::path& path) {
            if (isCopyStuck && path == LastGood()) throw std::system_error(ENOSPC, std::generic_category());
        };
        Restart();
        // The hook refers to the arguments of this call, so it may not outlive it.
        Files::beforeChange = nullptr;
    };
    // This copy knows one monster more than the file, which names Ada alone. Bo is thus known or
    // unknown depending on whether the copy is brought up to date before the folders are judged.
    const std::string behind = R"({"dataMonster":[{"name":"Ada","level":1},{"name":"Bo","level":1}]})";
    Save("Ada");
    Files::Write(folder / "before-edit/Ada/Head", "old paint");
    restartWith(behind, {"Ada", "Bo", "Cy"});
    EXPECT_TRUE(MonsterFolder::Exists("Ada"));
    EXPECT_FALSE(MonsterFolder::Exists("Bo") || MonsterFolder::Exists("Cy"));
    EXPECT_EQ(KeptAside("Bo").size(), 1U) << "a folder that no save marked may be all that is left of a monster";
    EXPECT_TRUE(KeptAside("Cy").empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "before-edit"));
    EXPECT_FALSE(std::filesystem::exists(MonsterFolder::MarkOf("Cy")));
    EXPECT_EQ(Files::Read(LastGood()), Files::Read(File())) << "the copy catches up first";

    restartWith(behind, {"Bo", "Cy"}, true);
    EXPECT_TRUE(MonsterFolder::Exists("Bo")) << "a copy that could not catch up still knows it";
    EXPECT_FALSE(MonsterFolder::Exists("Cy"));
    EXPECT_TRUE(KeptAside("Cy").empty());

    // Now neither the file nor the copy can be read, so no record says whose the folders are.
    Files::Write(File(), "torn");
    restartWith("torn too", {"Cy"});
    EXPECT_FALSE(MonsterFolder::Exists("Cy"));
    EXPECT_EQ(KeptAside("Cy").size(), 1U) << "with the records lost, even a marked folder may be a monster's";
}

TEST_F(MonsterSaverrrTest, AMonsterLosesItsPicturesOnlyOnceItsRecordHasGone) {
    Save("Bob");
    Files::Write(MonsterFolder::PathOf("Bob") / "Head", "paint");
    // With every change refused, the record cannot be taken out, and the pictures must then still
    // be there. If they went first, a failure in between would leave a record with nothing to
    // show.
    Files::beforeChange = [](const auto&) { throw std::runtime_error("disk full"); };
    EXPECT_ANY_THROW(MonsterSaverrr::Delete("Bob"));
    EXPECT_TRUE(MonsterSaverrr::ExistName("Bob") && MonsterFolder::Exists("Bob"));
    Files::beforeChange = nullptr;
    MonsterSaverrr::Delete("Bob");
    EXPECT_FALSE(MonsterSaverrr::ExistName("Bob") || MonsterFolder::Exists("Bob"));
}

TEST_F(MonsterSaverrrTest, ANameNeverReachesOutsideItsOwnFolder) {
    Files::Write(folder / "outside/keep", "safe");
    // The first name climbs out of the save folder, the second will be a link to a folder outside
    // it, and an empty name joined to a path points at the save folder itself.
    MonsterSaverrr::SaveMonsterDataJSON({{{.name = "../outside"}, {.name = "link"}, {.name = ""}}});
    std::filesystem::create_directory_symlink(folder / "outside", GameManager::getSavePath() / "link");
    for (const DataMonster& monster : Stored()) {
        // Deleting the linked monster may remove the link but must not follow it, or the file
        // outside would go.
        MonsterSaverrr::Delete(monster.name);
    }
    EXPECT_EQ(Files::Read(folder / "outside/keep"), "safe");
    EXPECT_TRUE(Files::Read(File()) && Stored().empty());

    for (const char* name : {".", "..", "a/b", "a\\b", "a\nb", "notifications.bin", "TU9OU1RFUlNfREFUQQ=="}) {
        EXPECT_FALSE(MonsterFolder::IsValidName(name)) << name;
    }
    // 256 bytes is one more than common file systems allow in a single name. A space and letters
    // beyond ASCII are fine.
    EXPECT_FALSE(MonsterFolder::IsValidName(std::string(256, 'a')));
    EXPECT_TRUE(MonsterFolder::IsValidName(" ") && MonsterFolder::IsValidName("Zoë"));
}

TEST_F(MonsterSaverrrTest, NoPaintingIsLostWithItsRecords) {
    const std::string ada = R"({"name":"Ada","level":3})", bo = R"({"name":"Bo","level":1})";
    const std::string di = R"({"name":"Di","level":2})";  // Its folder is gone.
    // An empty optional means that the file or the copy does not exist. loaded holds the names
    // expected after the first start, in order, and logged is a pattern for what that start must
    // report.
    struct Case {
        const char* what;
        std::optional<std::string> file, copy;
        std::vector<std::string> loaded;
        const char* logged;
    };
    // When the copy stands in for a missing file, a record returns only if its folder is there, so
    // Di stays out in the second case. In a sound file a record without its folder is kept and
    // merely logged, as in the last case.
    const Case cases[] = {
        {"the file deleted, its copy sound", {}, FileOf({ada, bo}), {"Ada", "Bo"}, "missing.*Ada, Bo.*put back"},
        {"the file deleted, its copy knowing one more", {}, FileOf({ada, di, bo}), {"Ada", "Bo"}, "Di"},
        {"the file deleted, its copy torn", {}, "torn", {}, "record knows the folder .*Ada"},
        {"the file and its copy deleted", {}, {}, {}, "record knows the folder .*Ada"},
        {"the file and its copy torn", "torn", "torn too", {}, "record knows the folder .*Ada"},
        {"the file torn, its copy sound", "torn", FileOf({ada, bo}), {"Ada", "Bo"}, "last good copy"},
        {"a record without its folder",
         FileOf({ada, di, bo}),
         FileOf({ada, di, bo}),
         {"Ada", "Di", "Bo"},
         "Di.*no folder"},
    };
    for (const Case& mishap : cases) {
        SCOPED_TRACE(mishap.what);
        for (const char* name : {"Ada", "Bo", "Cy"}) {
            MonsterFolder::Remove(name);
        }
        Files::Remove(folder / "damaged");
        Files::Remove(File());
        Files::Remove(LastGood());
        Paint("Ada");
        Paint("Bo");
        if (mishap.file) Files::Write(File(), *mishap.file);
        if (mishap.copy) Files::Write(LastGood(), *mishap.copy);

        // Listening begins once the scene is set, and the text is compared before Cy is saved, so
        // the report has to come from the start itself.
        LogLines log;
        Restart();
        EXPECT_EQ(NamesStored(), mishap.loaded);
        EXPECT_THAT(log.text, testing::ContainsRegex(mishap.logged));
        // A new save after the mishap must neither bring back what was set aside nor push out what
        // was kept.
        MonsterPictures::Write("Cy", PicturesOf("Cy"));
        Save("Cy");
        Restart();
        Restart();  // What the first start after the save keeps, the next one keeps too.

        std::vector<std::string> loaded = mishap.loaded;
        loaded.push_back("Cy");
        EXPECT_EQ(NamesStored(), loaded);
        // Whichever way the case went, the pictures of Ada and Bo are whole in one place: in the
        // monster's own folder if its record came back, otherwise in `damaged/`.
        for (const std::string name : {"Ada", "Bo"}) {
            const bool isPutBack = std::ranges::count(loaded, name) > 0;
            EXPECT_EQ(HoldsPicturesOf(MonsterFolder::PathOf(name), name), isPutBack) << name;
            const std::vector<std::filesystem::path> aside = KeptAside(name);
            EXPECT_EQ(aside.size(), isPutBack ? 0U : 1U) << name << " is kept once, in one place";
            EXPECT_TRUE(std::ranges::all_of(aside, [&](const auto& place) { return HoldsPicturesOf(place, name); }));
        }
        if (mishap.copy && mishap.copy->find("Di") != std::string::npos && !std::ranges::count(loaded, "Di")) {
            EXPECT_THAT(RecordsAside(), testing::Contains(testing::HasSubstr(R"("name":"Di")")))
                << "a record that was not put back is kept";
        }
    }
}

TEST_F(MonsterSaverrrTest, ARecordThatCannotBeTrueIsSetAsideAloneAndTheOthersLoad) {
    const std::pair<const char*, std::string> impossible[] = {
        {"a level beyond any whole number", R"({"name":"Cy","level":1e30})"},
        {"level 0", R"({"name":"Cy","level":0})"},
        {"no level", R"({"name":"Cy"})"},
        {"a level above the highest", R"({"name":"Cy","level":101})"},
        {"a level below 0", R"({"name":"Cy","level":-4})"},
        {"a level that is no whole number", R"({"name":"Cy","level":2.5})"},
        {"a level that is no number", R"({"name":"Cy","level":"high"})"},
        {"an experience beyond any number", R"({"name":"Cy","level":2,"experience":1e300})"},
        {"no name", R"({"level":2})"},
        {"an empty name", R"({"name":"","level":2})"},
        {"a name that leaves the save folder", R"({"name":"../Cy","level":2})"},
        {"the name of one of the game's files", R"({"name":"notifications.bin","level":2})"},
        {"a name that is no text", R"({"name":{"first":"Cy"},"level":2})"},
        {"no record at all", "7"},
        {"the name of an earlier record", R"({"name":"Ada","level":9,"voice":"3"})"},
    };
    // One good record goes before the bad one and one after it, so the load has to carry on past
    // the fault. Bo is at level 100, the highest that is accepted.
    const std::string ada = R"({"name":"Ada","level":1})", bo = R"({"name":"Bo","level":100,"experience":0.5})";
    for (int number = 1; const auto& [what, record] : impossible) {
        SCOPED_TRACE(what);
        // The copy gets the same bad text, so falling back on it is no way out: the one record has
        // to be dropped and the rest kept.
        const std::string damaged = FileOf({ada, record, bo});
        Files::Write(File(), damaged);
        Files::Write(LastGood(), damaged);
        LogLines log;
        // Checking for level 1 tells the first Ada from the later one, which has level 9.
        EXPECT_THAT(Stored(), testing::ElementsAre(testing::AllOf(testing::Field(&DataMonster::name, "Ada"),
                                                                  testing::Field(&DataMonster::level, 1)),
                                                   testing::Field(&DataMonster::name, "Bo")));
        EXPECT_THAT(log.text, testing::HasSubstr("set aside"));
        EXPECT_EQ(Files::Read(folder / "damaged" / std::to_string(number++) / File().filename()), damaged);
        // Reads the file without the saver, which shows that the repair reached the disk and not
        // just the loaded list.
        EXPECT_EQ(
            Json::Read<DataMonsters>(Scramble(Files::Read(File()).value(), 4660), Format::PlainJson).dataMonster.size(),
            2U);
        EXPECT_EQ(Files::Read(LastGood()), Files::Read(File()));
        // A second load finds nothing wrong, so no folder with the next number appears.
        EXPECT_EQ(NamesStored().size(), 2U);
        EXPECT_FALSE(std::filesystem::exists(folder / "damaged" / std::to_string(number))) << "it is set aside once";
    }
    // 0 and 101 lie just outside the range from 1 to 100. A save refuses them with an exception,
    // whereas a load sets such a record aside.
    for (const int level : {0, DataMonster::HIGHEST_LEVEL + 1}) {
        EXPECT_THROW(MonsterSaverrr::SetToSave({.name = "Cy", .level = level}).Save(), std::invalid_argument)
            << "none is written, either";
    }
}

TEST_F(MonsterSaverrrTest, OfTwoRecordsWithOneNameTheFirstOwnsTheFolder) {
    Files::Write(File(), FileOf({R"({"name":"Bo","level":1,"voice":"1"})", R"({"name":"Ada","level":1})",
                                 R"({"name":"Bo","level":1,"voice":"2"})"}));
    Paint("Bo");
    // The first Bo is the one replaced, and the second is set aside on the way. The edited record
    // goes to the end, so Ada now leads.
    MonsterSaverrr::Replace("Bo", {.name = "Bo", .level = 1, .voice = "3"},
                            [] { MonsterPictures::Write("Bo", PicturesOf("Bo")); });
    EXPECT_THAT(Stored(), testing::ElementsAre(testing::Field(&DataMonster::name, "Ada"),
                                               testing::Field(&DataMonster::voice, "3")));
    // Removes the Bo with voice 3. The one with voice 2 must not turn up in its place; it stays in
    // the file that was set aside.
    MonsterSaverrr::Delete("Bo");
    EXPECT_EQ(NamesStored(), std::vector<std::string>{"Ada"});
    EXPECT_THAT(RecordsAside(), testing::ElementsAre(testing::HasSubstr(R"("voice":"2")")));
}

TEST_F(MonsterSaverrrTest, ASaveOrAReleaseCutShortAtAnyStepLeavesTheMonsterWholeOrNothing) {
    // A save that adds a monster and a release that takes one away, each with the name whose
    // record and folder are checked afterwards.
    const std::pair<std::string, std::function<void()>> deeds[] = {
        {"Cy",
         [] {
             MonsterPictures::Write("Cy", PicturesOf("Cy"));
             MonsterSaverrr::SetToSave({.name = "Cy", .level = 1}).Save();
         }},
        {"Bo", [] { MonsterSaverrr::Delete("Bo"); }},
    };
    for (const auto& [name, deed] : deeds) {
        SCOPED_TRACE(name);
        bool isFinished = false;
        for (int changesAllowed = 0; !isFinished; ++changesAllowed) {
            // What an earlier round left in these folders or in `damaged/` would otherwise be
            // taken for the outcome of this one.
            for (const char* each : {"Ada", "Bo", "Cy"}) {
                MonsterFolder::Remove(each);
            }
            Files::Remove(folder / "damaged");
            MonsterSaverrr::SaveMonsterDataJSON({{{.name = "Ada", .level = 1}, {.name = "Bo", .level = 1}}});
            Paint("Ada");
            Paint("Bo");
            // Fails the change after the allowed number and those that follow, so each round stops
            // the deed one step later.
            Files::beforeChange = [left = changesAllowed](const std::filesystem::path&) mutable {
                if (left-- <= 0) throw std::runtime_error("the disk is gone");
            };
            try {
                deed();
                isFinished = true;
            } catch (const std::runtime_error&) {
                isFinished = false;
            }
            // The restart does the clearing up, so it has to be able to write again.
            Files::beforeChange = {};
            Restart();

            // The record decides what the folder must look like: with a record the pictures are
            // whole, without one the folder is gone. A deed cut short may end either way, but a
            // finished one has a fixed result.
            const bool isThere = MonsterSaverrr::ExistName(name);
            if (isFinished) {
                EXPECT_EQ(isThere, name == "Cy") << "the deed is done";
            }
            EXPECT_EQ(HoldsPicturesOf(MonsterFolder::PathOf(name), name), isThere) << changesAllowed;
            EXPECT_EQ(MonsterFolder::Exists(name), isThere) << changesAllowed;
            EXPECT_FALSE(std::filesystem::exists(folder / "damaged")) << "what a deed left is cleared, not kept";
            EXPECT_FALSE(std::filesystem::exists(MonsterFolder::Marks()));
            // Ada has no part in either deed and must come through with her pictures whole.
            EXPECT_TRUE(HoldsPicturesOf(MonsterFolder::PathOf("Ada"), "Ada"));
        }
    }
}

}  // namespace zibbo
