#include <benchmark/benchmark.h>

#include "engine/content/Assets.h"
#include "engine/content/NodeBuilder.h"
#include "engine/content/Templates.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Tree.h"

namespace engine {
namespace {

Value Lobby() {
    return Value::LoadYaml(Assets::FileOf("scenes", "lobby/SceneMonstersLobby", ".yaml"));
}

/// The lobby's roots with their templates in place, the template files read already.
void ExpandLobby(benchmark::State& state) {
    const Value lobby = Lobby();
    for ([[maybe_unused]] const auto pass : state) {
        for (const Value& root : lobby.Items()) {
            benchmark::DoNotOptimize(ExpandTemplates(root));
        }
    }
    FrameLoop::Shutdown();
}

/// The lobby's dormant nodes with their fields read, and destroyed again.
void BuildLobby(benchmark::State& state) {
    const Value lobby = Lobby();
    for ([[maybe_unused]] const auto pass : state) {
        Tree::Destroy(BuildScene(lobby));
        Object::FreeDestroyed();
    }
    FrameLoop::Shutdown();
}

BENCHMARK(ExpandLobby)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLobby)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
