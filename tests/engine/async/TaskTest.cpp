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

}  // namespace
}  // namespace engine
