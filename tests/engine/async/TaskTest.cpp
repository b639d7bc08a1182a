#include "engine/async/Aside.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Tasks = EngineTest;

Task<int> Twice(CompletionSource<int> source) {
    co_return 2 * co_await source;
}

Task<> FailLater() {
    co_await NextFrame();
    throw std::runtime_error("disk full");
}

TEST_F(Tasks, ASourceServesEarlyAndLateWaitersAndEndsOnce) {
    const CompletionSource<int> source;
    const Task<std::vector<int>> early = WhenAll(std::vector{Twice(source), Twice(source)});
    EXPECT_FALSE(early.IsDone());
    EXPECT_TRUE(source.SetResult(4));
    EXPECT_FALSE(source.SetResult(5));
    EXPECT_THAT(early.Result(), testing::ElementsAre(8, 8));
    EXPECT_EQ(Twice(source).Result(), 8);
}

TEST_F(Tasks, AFailureReachesItsWaiterOrElseTheLog) {
    const Task<> awaited = WhenAll(FailLater(), FailLater());
    FailLater();
    FrameLoop::Step();
    EXPECT_THROW(awaited.Result(), std::runtime_error);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("disk full")));
}

/// Work that ends after a frame, a short pause and work set aside, as a save may.
Task<> Save(bool* saved) {
    co_await NextFrame();
    co_await Delay(std::chrono::milliseconds(200));
    Coming<int> written = Aside([] { return 1; });
    co_await Until([&] { return written.IsHere(); });
    *saved = written.Take() == 1;
}

/// Waits that are not work in flight: for the player, and for a clock that ticks for as long as the game runs.
Task<> WaitForATap(const bool* tapped) {
    co_await Until([tapped] { return *tapped; });
}
Task<> Tick() {
    while (true) {
        co_await Delay(std::chrono::seconds(1));
    }
}

Task<> Busy() {
    while (true) {
        co_await NextFrame();
    }
}

class Spinner : public Component {
protected:
    void OnStart() override { StartRoutine(Spin()); }

private:
    Routine Spin() {
        while (true) {
            co_await NextFrame();
        }
    }
};
COMPONENT(Spinner)

TEST_F(Tasks, SettlingEndsTheWorkInFlightAndNotWhatWaitsForTheWorld) {
    Node::Create("Spinner")->Add<Spinner>();
    const bool tapped = false;
    WaitForATap(&tapped);
    Tick();
    FrameLoop::Step();
    EXPECT_TRUE(FrameLoop::Settle(1));

    bool saved = false;
    Save(&saved);
    EXPECT_TRUE(FrameLoop::Settle(1));
    EXPECT_TRUE(saved);

    // A task that never stops working is reported rather than waited for.
    Busy();
    EXPECT_FALSE(FrameLoop::Settle(1));
}

}  // namespace
}  // namespace engine
