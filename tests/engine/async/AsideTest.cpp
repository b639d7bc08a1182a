#include "engine/async/Aside.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using WorkAside = EngineTest;

/// Sets quick work aside in its first frame, and looks for the result in that frame and the next.
class Asker : public Component {
public:
    void OnFrame() override {
        if (!coming.IsValid()) {
            coming = Aside([] { return 7; });
            // Long after the work has ended.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        seen.push_back(coming.IsHere());
    }

    Coming<int> coming;
    std::vector<bool> seen;
};
COMPONENT(Asker)

TEST_F(WorkAside, WhereFramesTakeNoTimeItArrivesOnTheNextFrameHoweverQuickItWas) {
    const Ref<Asker> asker = Node::Create("A")->Add<Asker>();
    FrameLoop::Step();
    FrameLoop::Step();
    EXPECT_THAT(asker->seen, testing::ElementsAre(false, true));
    EXPECT_EQ(asker->coming.Take(), 7);
    EXPECT_FALSE(asker->coming.IsValid());

    // Set aside between frames, as a test or the playtest tool does, it comes with the next frame.
    Coming<int> between = Aside([] { return 8; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(between.IsHere());
    FrameLoop::Step();
    EXPECT_TRUE(between.IsHere());

    // The window's frames do not wait for it, and take it as soon as it has ended.
    FrameLoop::takesNoTime = false;
    Coming<int> quick = Aside([] { return 9; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(quick.IsHere());
    EXPECT_EQ(quick.Take(), 9);
}

}  // namespace
}  // namespace engine
