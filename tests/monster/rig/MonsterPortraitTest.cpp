/*
 * Checks that a monster's portrait is cut from its painted head, kept on disk, and read back for
 * as long as it still matches that head. The tests write a head picture for one monster, Zed, send
 * it through the read-or-make path in Take, and learn from madeAnew which way was gone. The steps
 * share their state through the head and portrait files, so the order of writes and takes matters.
 */
#include "engine/storage/Files.h"
#include "monster/records/MonsterFolder.h"
#include "monster/rig/MonsterPictures.h"
#include "support/CoreTest.h"

namespace zibbo {

class MonsterPortraitTest : public CoreTest {
protected:
    /// A head of one colour on a clear canvas, as large as a painted one.
    static void PaintHead(Pixel colour) {
        // The paint covers 600 by 400 pixels (x 100 to 699, y 200 to 599). Cropped to that and
        // scaled to a quarter, it gives the 150 by 100 expected of the portrait, while the whole
        // canvas would come out square.
        Bitmap head(770, 770);
        for (int y = 200; y < 600; ++y) {
            for (int x = 100; x < 700; ++x)
                head.At(x, y) = colour;
        }
        Files::Write(MonsterFolder::PathOf("Zed") / "Head", head.EncodePng());
    }

    struct Taken {
        Shared<Sprite> sprite;
        bool madeAnew = false;
    };
    /// As the list takes it: read, or else made and then kept.
    static Taken Take() {
        MonsterPictures::Portrait read = MonsterPictures::ReadPortrait("Zed");
        // Without a valid `making` there is nothing to wait for, so the sprite goes back as it was
        // read and madeAnew stays false.
        if (!read.making.IsValid()) return {.sprite = read.sprite};
        return {.sprite = MonsterPictures::KeepPortrait("Zed", read.making.Take()), .madeAnew = true};
    }

    static Pixel MiddleOf(const Taken& portrait) {
        const Bitmap pixels = portrait.sprite->GetTexture()->CopyPixels();
        return pixels.At(pixels.Width() / 2, pixels.Height() / 2);
    }

    static std::string Kept() { return Files::Read(MonsterFolder::PortraitOf("Zed")).value_or(""); }

    static constexpr Pixel RED{200, 30, 30, 255};
    static constexpr Pixel BLUE{30, 30, 200, 255};
};

TEST_F(MonsterPortraitTest, APortraitIsMadeOnceThenReadFromItsKeptCopy) {
    PaintHead(RED);
    const Taken first = Take();
    ASSERT_TRUE(first.sprite);
    EXPECT_TRUE(first.madeAnew);
    // Cut close to the paint, and small enough for two hundred to be held at once.
    EXPECT_EQ(first.sprite->GetTexture()->Width(), 150);
    EXPECT_EQ(first.sprite->GetTexture()->Height(), 100);

    const Taken second = Take();
    ASSERT_TRUE(second.sprite);
    EXPECT_FALSE(second.madeAnew);
    EXPECT_EQ(MiddleOf(second), RED);
}

TEST_F(MonsterPortraitTest, AKeptCopyThatIsMissingDamagedOrOfAnotherHeadIsMadeAgainFromTheHead) {
    // The scribble is as long as the kept copy, so length alone cannot give it away. The bare
    // picture loses everything up to the first newline, which a kept copy holds ahead of its
    // picture.
    const std::vector<std::pair<std::string, std::function<void()>>> mishaps = {
        {"missing", [] { Files::Remove(MonsterFolder::PortraitOf("Zed")); }},
        {"cut short", [] { Files::Write(MonsterFolder::PortraitOf("Zed"), Kept().substr(0, Kept().size() - 20)); }},
        {"scribbled on", [] { Files::Write(MonsterFolder::PortraitOf("Zed"), std::string(Kept().size(), 'x')); }},
        {"a bare picture",
         [] { Files::Write(MonsterFolder::PortraitOf("Zed"), Kept().substr(Kept().find('\n') + 1)); }},
        {"of the head before", [] { PaintHead(BLUE); }},
    };
    for (const auto& [mishap, befall] : mishaps) {
        // Each round starts with a red head and a portrait kept for it, so that the mishap alone
        // decides what the next Take does.
        PaintHead(RED);
        Take();
        befall();
        const Taken portrait = Take();
        ASSERT_TRUE(portrait.sprite) << mishap;
        EXPECT_TRUE(portrait.madeAnew) << mishap;
        EXPECT_EQ(MiddleOf(portrait), mishap == "of the head before" ? BLUE : RED) << mishap;
        EXPECT_FALSE(Take().madeAnew) << mishap << ": it is kept again";
    }
}

TEST_F(MonsterPortraitTest, AHeadThatIsGoneOrDamagedShowsNoPortraitWhateverWasKept) {
    PaintHead(RED);
    Take();
    // The portrait kept a moment ago is still on disk, but it must not stand in for a head that
    // cannot be read.
    Files::Write(MonsterFolder::PathOf("Zed") / "Head", "not a picture");
    EXPECT_FALSE(Take().sprite);
    Files::Remove(MonsterFolder::PathOf("Zed") / "Head");
    EXPECT_FALSE(Take().sprite);
}

TEST_F(MonsterPortraitTest, APortraitThatCannotBeKeptIsShownAllTheSame) {
    PaintHead(RED);
    // Set after PaintHead, which writes through Files too, and cleared before ASSERT_TRUE, which
    // leaves the test at once when it fails.
    Files::beforeChange = [](const auto&) { throw std::runtime_error("disk full"); };
    const Taken portrait = Take();
    Files::beforeChange = {};
    ASSERT_TRUE(portrait.sprite);
    EXPECT_EQ(MiddleOf(portrait), RED);
    EXPECT_TRUE(Take().madeAnew);
}

}  // namespace zibbo
