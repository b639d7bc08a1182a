#include <benchmark/benchmark.h>

#include "engine/physics/Physics.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

/// One step of a crowded minigame: 30 balls on a floor, and a row of coins that scrolls over them.
void PhysicsStep(benchmark::State& state) {
    constexpr int BALLS = 30;
    Node::Create("Floor")->Add<BoxCollider>()->size = {200, 1};
    for (int i = 0; i < BALLS; ++i) {
        const Ref<Node> ball = Node::Create("Ball");
        ball->SetPosition(Vec2(2 * i, 1));
        ball->Add<CircleCollider>();
        ball->Add<Rigidbody>();
    }
    const Ref<Node> coins = Node::Create("Coins");
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<Node> coin = Node::Create("Coin", coins);
        coin->SetPosition(Vec2(3 * i, 1.8F));
        coin->Add<CircleCollider>()->isTrigger = true;
    }
    for ([[maybe_unused]] const auto iteration : state) {
        coins->SetPosition(Vec2(Repeat(coins->Position().x - 0.1F, 3), 0));
        FrameLoop::Step(Time::PHYSICS_STEP);
    }
    FrameLoop::Shutdown();
}
BENCHMARK(PhysicsStep)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
