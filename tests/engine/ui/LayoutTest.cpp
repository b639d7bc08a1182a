/*
 * Builds small trees of layout groups, lets them arrange their children and compares the resulting
 * boxes with sums done by hand. A layout settles either through a direct rebuild or in the next
 * frame, so each change is followed by one of the two before anything is measured.
 */
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using LayoutTest = EngineTest;

/// Left, top, width and height, from the parent's top left corner.
std::array<float, 4> Box(std::string_view name) {
    // Offsets count upwards from the anchor, so the top is negated to give a distance downwards.
    // This holds for children anchored to the parent's top left corner.
    const RectTransform& rect = Scenes::Find(name)->Rect();
    return {rect.OffsetMin().x, -rect.OffsetMax().y, rect.Size().x, rect.Size().y};
}

TEST_F(LayoutTest, ColumnSkipsHiddenAndIgnoredChildrenAndFollowsChanges) {
    const Ref<Node> column = Build(R"(
- rect: {size: [200, 0]}
  VerticalLayout: {spacing: 10, padding: [5, 20, 15, 30], expandWidth: true}
  ContentSizeFitter: {height: true}
  children:
    - {name: A, rect: {size: [50, 40]}}
    - {name: Hidden, active: false, rect: {size: [50, 500]}}
    - {name: Ignored, rect: {size: [50, 500]}, LayoutElement: {ignore: true}}
    - {name: B, rect: {size: [50, 60]}})");
    Layout::Rebuild(column);
    // Padding reads left, top, right, bottom. B starts at 20 + 40 + 10 = 70 and is 200 - 5 - 15 =
    // 180 wide; the column ends at 70 + 60 + 30 = 160. Without A and its spacing, B moves up to 20
    // and the column shrinks to 110.
    EXPECT_EQ(Box("B"), (std::array<float, 4>{5, 70, 180, 60}));
    EXPECT_EQ(column->Rect().Size().y, 160);

    Destroy(column->Find("A"));
    FrameLoop::Step();
    EXPECT_EQ(Box("B")[1], 20);
    EXPECT_EQ(column->Rect().Size().y, 110);
}

TEST_F(LayoutTest, StretchedChildrenGiveTheirRoomBackWhenTheRowShrinks) {
    const Ref<Node> row = Build(R"(
- rect: {size: [400, 100]}
  HorizontalLayout: {align: Bottom}
  children:
    - {name: Fixed, rect: {size: [100, 40]}}
    - {name: Wide, rect: {size: [20, 40]}, LayoutElement: {flexibleWidth: 1}})");
    FrameLoop::Step();
    // Wide takes what Fixed leaves, 400 - 100 = 300, and bottom alignment puts its top at 100 - 40
    // = 60.
    EXPECT_EQ(Box("Wide"), (std::array<float, 4>{100, 60, 300, 40}));
    row->Rect().SetSize({150, 100});
    FrameLoop::Step();
    // The width must come from the new room, 150 - 100. Treating the stretched 300 as the child's
    // own width would keep it from shrinking.
    EXPECT_EQ(Box("Wide")[2], 50);
}

TEST_F(LayoutTest, NestedGridAndWrappedTextSettleInOneFrameAndThenStayStill) {
    const Ref<Node> page = Build(R"(
- rect: {size: [230, 0]}
  VerticalLayout: {expandWidth: true, controlHeight: true}
  ContentSizeFitter: {height: true}
  children:
    - GridLayout: {cellSize: [100, 50], spacing: [10, 10]}
      children: [{name: A}, {name: B}, {name: C}]
    - {name: Words, Text: {text: Monsters love monsters, size: 30}})");
    FrameLoop::Step();
    // Two cells and their gap take 210 of the 230, so C wraps to the second row at 50 + 10 = 60.
    // The left over 20 is split evenly, which gives the 10.
    EXPECT_EQ(Box("C"), (std::array<float, 4>{10, 60, 100, 50}));
    EXPECT_FLOAT_EQ(page->Rect().Size().y, 110 + 2 * 30 * TextBlock::LINE_HEIGHT);

    // An unchanged version means that later frames don't write the position again, not even with
    // equal values.
    const auto version = Scenes::Find("C")->TransformVersion();
    FrameLoop::Run(0.1);
    EXPECT_EQ(Scenes::Find("C")->TransformVersion(), version);
}

}  // namespace
}  // namespace engine
