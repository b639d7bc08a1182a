/*
 * Pins down small helpers by their edge cases: an empty pool, a malformed log tag, a wrong part
 * name, an unfinished grid row. Each test stands alone, and those that need nodes build a small
 * tree of their own.
 */
#include "core/D.h"
#include "core/Pool.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/GridLayoutGroupExtensions.h"
#include "core/extensions/ObjectExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/utils/TimeUtils.h"
#include "core/widgets/UiAmountSacle.h"
#include "monster/records/DataMonster.h"
#include "support/EngineTest.h"

namespace zibbo {

using HelpersTest = EngineTest;
using testing::ElementsAre;

// Taking 1, then taking and returning 2, then returning 1 leaves the order 3, 2, 1. The fourth Get
// finds the pool empty and yields 0.
TEST_F(HelpersTest, APoolHandsOutWhatHasBeenFreeTheLongest) {
    Pool<int> pool({1, 2, 3});
    const int first = pool.Get();
    pool.Return(pool.Get());
    pool.Return(first);
    EXPECT_THAT((std::vector{pool.Get(), pool.Get(), pool.Get(), pool.Get()}), ElementsAre(3, 2, 1, 0));
}

// "err" begins with the known tag "e" but is not equal to it, so the line falls back to Info in
// black, and the third part is dropped. Without "##" the whole text is the message.
TEST_F(HelpersTest, ALogTagIsComparedWhole) {
    const std::string black = "<b><color=black>[Tobrin] ></color></b> ";
    EXPECT_EQ(D::Compose("e## oops"), (D::Line{Log::Level::Error, black + " oops"}));
    EXPECT_EQ(D::Compose("err##a##b"), (D::Line{Log::Level::Info, black + "a"}));
    EXPECT_EQ(D::Compose("e").text, black + "e");
    EXPECT_THAT(D::Compose("y##a").text, testing::HasSubstr("#f1f14b"));
}

// The id is the number before the underscore, so "012_Arm" gives 12. Names are case-sensitive, and
// a part that was never set has no number to read, so it throws.
TEST_F(HelpersTest, APartIsReachedByTheNameOfItsCategory) {
    DataMonster monster;
    ObjectExtensions::SetProp(monster, "RArm", "012_Arm");
    EXPECT_EQ(monster.RArmId(), 12);
    EXPECT_THROW(ObjectExtensions::GetProp(monster, "rarm"), std::invalid_argument);
    EXPECT_THROW(monster.HeadId(), std::invalid_argument);
}

TEST_F(HelpersTest, PrintingEndsEveryElementWithTheSeparator) {
    EXPECT_EQ(ArrayExtensions::ToPrint(std::vector{1, 2, 3}, ","), "1,2,3,");
    const std::map<int, int> squares{{2, 4}};
    // The function combines key and value, here 2 + 4 = 6.
    EXPECT_EQ(DictionaryExtensions::ToPrint(squares, std::plus()), "6, \n");
}

// B has no grid, so the walk ends there and C is never reached. DestoryChild with 1 then leaves
// one of the three children.
TEST_F(HelpersTest, AWalkOverComponentsStopsAtTheFirstChildWithoutOne) {
    const Ref<Node> parent =
        Build("- {name: P, children: [{name: A, GridLayout: }, {name: B}, {name: C, GridLayout: }]}");
    std::string seen;
    TransformExtensions::ForEachChild<GridLayout>(parent,
                                                  [&](const Ref<GridLayout>& grid) { seen += grid->node->Name(); });
    EXPECT_EQ(seen, "A");
    TransformExtensions::DestoryChild(parent, 1);
    EXPECT_EQ(parent->ChildCount(), 1);
}

// Seven cells with three distinct x positions make two full rows and a row of one, so 3 by 3. With
// a fixed row count the same cells give 4 columns by 2 rows, again with a slot left empty.
TEST_F(HelpersTest, AGridCountsItsUnfinishedLastRow) {
    const Ref<GridLayout> grid = Node::Create("Grid")->Add<GridLayout>();
    for (const int x : {0, 100, 200, 0, 100, 200, 0}) {
        Node::Create("Cell", grid->node)->Rect().SetAnchoredPosition(Vec2(x, 0));
    }
    EXPECT_EQ(GridLayoutGroupExtensions::Size(*grid), glm::ivec2(3, 3));
    grid->constraint = GridLayout::Constraint::FixedRowCount;
    EXPECT_EQ(GridLayoutGroupExtensions::Size(*grid), glm::ivec2(4, 2));
}

// The first digit is included in the base width of 50 and each further one adds 10, so 999 gives
// 70 and 1234 gives 80. Five digits would give 90 but stay at 80.
TEST_F(HelpersTest, AnAmountBoxStopsOneShortOfItsCap) {
    const Ref<Node> box = Build(
        "- {rect: {size: [50, 20]}, UiAmountSacle: {targetScale: ., incrementPerDigit: 10, maxNumberOfDigits: 5}}");
    for (const auto& [amount, width] : {std::pair{1, 50}, {999, 70}, {1234, 80}, {12345, 80}}) {
        box->Get<UiAmountSacle>()->SetAmount(amount);
        EXPECT_EQ(box->Rect().SizeDelta(), Vec2(width, 20));
    }
}

// Local midnight on 3 January is 48 hours after the start of 1970 by the wall clock. With one
// minute more the result is 172,860,000 in any time zone.
TEST_F(HelpersTest, WallClockMillisecondsIgnoreTheTimeZone) {
    Calendar::Set(Calendar::FromLocal({1970, 1, 3}));
    EXPECT_EQ(TimeUtils::GetMiliseconds(TimeUtils::MinutsToNowDateTime(1)), (48h + 1min) / 1ms);
}

}  // namespace zibbo
