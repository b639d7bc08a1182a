/*
 * Times repeated off-screen captures of one fixed scene, which is built once before the measured
 * loop and shut down through the frame loop after it.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

Ref<Node> AddSprite(const std::string& key) {
    const Ref<Node> node = Node::Create(key);
    node->Add<SpriteRenderer>()->sprite = Assets::Get<Sprite>(key);
    return node;
}

/// A backdrop, four monsters and sixty coins at 540 x 960, read back so that the drawing has ended. Budget: 12 ms.
void DrawFrame(benchmark::State& state) {
    Window window({.offscreen = true});
    Node::Create("Camera")->Add<Camera>()->size = 4.8F;
    AddSprite("loading/plain");
    for (int i = 0; i < 64; ++i) {
        const Ref<Node> node = AddSprite(i < 4 ? "monsters-coloured/dragon" : "ui/coin");
        // The remainders scatter the sprites over 5 columns and 9 rows, x from -2 to 2 and y from
        // -4 to 4: i = 3 gives 21 % 5 - 2 = -1 and 15 % 9 - 4 = 2.
        node->SetPosition(Vec2(i * 7 % 5 - 2, i * 5 % 9 - 4));
        node->SetLocalScale(0.6F);
        node->SetAngle(static_cast<float>(i * 11));
    }
    // One capture goes unmeasured, so that work done only for the first frame stays out of the
    // timings.
    window.Capture();
    for ([[maybe_unused]] auto pass : state) {
        benchmark::DoNotOptimize(window.Capture());
    }
    FrameLoop::Shutdown();
}

BENCHMARK(DrawFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace engine
