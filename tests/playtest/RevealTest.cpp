#include "engine/ui/Ui.h"
#include "playtest/Eyes.h"
#include "playtest/Hands.h"
#include "support/EngineTest.h"

namespace zibbo {
namespace {

/// Rows of a list, named "Row 0" and on. With `onDemand`, a row is there only while some of it is in sight, as in a
/// list that makes its rows as they scroll into view and drops those that scroll out.
class Rows : public Component {
public:
    int count = 60;
    float height = 100;
    bool onDemand = false;
    FIELDS(count, height, onDemand)

protected:
    void OnLateFrame() override {
        const Rect window = EventSystem::VisibleRect(*node->Parent()).value_or(Rect());
        for (int index = 0; index < count; ++index) {
            const std::string name = fmt::format("Row {}", index);
            const Vec2 top = EventSystem::LocalToScreen(*node, {0, node->Rect().Local().Max().y - height * index});
            const bool inSight = top.y > window.Min().y && top.y - height < window.Max().y;
            const Ref<Node> row = node->Find(name);
            if (!row && (inSight || !onDemand)) {
                Make(name, index);
            } else if (row && !inSight && onDemand) {
                DestroyImmediate(row);
            }
        }
    }

private:
    void Make(const std::string& name, int index) const {
        const Ref<Node> row = Node::Create(name, node);
        row->Rect().SetAnchors({0, 1}, {1, 1});
        row->Rect().SetPivot({0.5F, 1});
        row->Rect().SetSizeDelta({0, height - 4});
        row->Rect().SetAnchoredPosition({0, -height * static_cast<float>(index)});
        row->Add<Image>();
        row->Add<Button>();
    }
};
COMPONENT(Rows)

/// A list 400 high, and a button that floats over its foot as the lair's does; the list leaves a row of room for it.
class RevealTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Build(fmt::format(R"(
- Canvas:
  children:
    - name: List
      rect: {{size: [460, 400]}}
      ScrollView: {{content: Content}}
      children: [{{name: Content, rect: {{anchor: fill-top, size: [0, 6100]}}, Rows: {{onDemand: {}}}}}]
    - {{name: Floating, rect: {{position: [0, -160], size: [330, 88]}}, Image: {{}}, Button: {{}}}}
)",
                          GetParam()));
        FrameLoop::Step();
    }
};

TEST_P(RevealTest, DragsAFarRowIntoReach) {
    // Down, to the foot, and back up to one that a list on demand has dropped by then.
    for (const char* target : {"Row 25", "Row 59", "Row 3"}) {
        SCOPED_TRACE(target);
        ASSERT_NO_THROW(playtest::Hands::Reveal(target));
        const Ref<Node> row = playtest::Eyes::Find(target);
        EXPECT_TRUE(playtest::Eyes::Reach(*row));
    }
}

INSTANTIATE_TEST_SUITE_P(AllThereOrOnDemand, RevealTest, testing::Bool());

}  // namespace
}  // namespace zibbo
