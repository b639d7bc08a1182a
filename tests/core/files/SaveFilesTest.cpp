/*
 * Writes records and plain text through the save classes and reads them back, with damaged,
 * missing and wrongly keyed data among them. Scrambling combines each UTF-16 unit with the key by
 * exclusive or, so doing it twice restores the text.
 */
#include "core/files/SaveAddressableJSON.h"
#include "core/files/SaveEncriptJSON.h"
#include "core/files/SaveJSON.h"
#include "engine/storage/Files.h"
#include "monster/records/DataMonster.h"
#include "support/EngineTest.h"

namespace zibbo {

using SaveFilesTest = EngineTest;

TEST_F(SaveFilesTest, ScramblingUsesTheLowSixteenBitsOfTheKey) {
    const SaveEncriptJSON file(folder, "data");
    // 4660 is 0x1234. '{' is 0x7B and becomes 0x124F, '}' is 0x7D and becomes 0x1249; the bytes
    // below are these two in UTF-8. The second key differs only above bit 15.
    for (const int key : {4660, 4660 + 0x70000}) {
        file.SaveWithKey("{}", key);
        EXPECT_EQ(Files::Read(folder / "data"), "\xE1\x89\x8F\xE1\x89\x89");
    }
}

TEST_F(SaveFilesTest, ScrambledTextComesBackUnitForUnit) {
    // Key 4660 turns the third letter from the end into a zero and the last two into 0xD800 and
    // 0xDC00, halves of a surrogate pair.
    const std::string text = std::string("Zoë\0", 5) + "👾ሴ쨴츴";
    for (const int key : {0, int{'Z'}, 4660, 0xD800, 0xDC00, 0x0400, -1}) {
        EXPECT_EQ(Scramble(Scramble(text, key), key), text) << key;
    }
}

TEST_F(SaveFilesTest, AScrambledRecordNeedsItsKey) {
    const SaveEncriptJSON file(folder, "data");
    const DataMonster monster{.name = "Zoë", .level = 3};
    EXPECT_FALSE(file.Save(monster));
    EXPECT_EQ(file.LoadWithKey<DataMonster>(7), std::nullopt);
    file.SaveWithKey(monster, 7);
    EXPECT_EQ(file.LoadWithKey<DataMonster>(7), monster);
    // A wrong key must throw and not pass for a missing record, which gives nullopt.
    EXPECT_THROW(file.LoadWithKey<DataMonster>(8), ContentError);
}

TEST_F(SaveFilesTest, AByteOrderMarkIsSkipped) {
    const SaveJSON file(folder, "data", ".json");
    file.Save(std::string("\xEF\xBB\xBF{\"level\":2}"));
    EXPECT_EQ(file.Load<DataMonster>(), DataMonster{.level = 2});
}

TEST_F(SaveFilesTest, AMissingTextAssetGivesNoRecord) {
    WriteAsset("data/there.json", R"({"level":2})");
    const auto there = SaveAddressableJSON::Load<DataMonster>("there");
    const auto missing = SaveAddressableJSON::Load<DataMonster>("missing");
    FrameLoop::Run(0.1);
    EXPECT_EQ(there.Result(), DataMonster{.level = 2});
    EXPECT_EQ(missing.Result(), std::nullopt);
}

}  // namespace zibbo
