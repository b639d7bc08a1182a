#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/paint/Painting.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr Pixel RED{230, 40, 40, 255};
constexpr Pixel YELLOW{250, 220, 60, 255};
/// Heads are the largest pieces; this is in the middle of one's face.
constexpr const char* HEAD = "slime/head";
const Vec2 FACE(385, 520);
constexpr float WIDEST_BRUSH_RADIUS = 138;

Painting ColouringPage(const std::string& piece) {
    Painting painting(Assets::Get<Sprite>("monsters/" + piece)->GetTexture()->CopyPixels());
    painting.SetLayerBlend(painting.AddLayer("toPaint", painting.LayerSource(0)), LayerBlend::DarkerColor);
    painting.PrepareToFill();
    return painting;
}

/// A window that has drawn the paintings, so that what changes is combined for its copies, as in the game.
class Shown {
public:
    explicit Shown(std::initializer_list<Painting*> paintings) {
        Node::Create("Camera")->Add<Camera>()->size = 4.8F;
        for (Painting* painting : paintings) {
            const Ref<SpriteRenderer> renderer = Node::Create("Piece")->Add<SpriteRenderer>();
            renderer->sprite = Sprite::Create(painting->Result());
        }
        window.Capture();
    }
    ~Shown() { FrameLoop::Shutdown(); }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

private:
    Window window{{.offscreen = true}};
};

/// The worst frame: a new stroke of the widest brush that covers 150 pixels. Budget: 2 ms.
void BrushFrame(benchmark::State& state) {
    Painting painting = ColouringPage(HEAD);
    const Shown shown{&painting};
    for (int i = 0; [[maybe_unused]] auto pass : state) {
        painting.Brush({310, 450}, {460, 450}, WIDEST_BRUSH_RADIUS, ++i % 2 == 0 ? RED : YELLOW);
        painting.Result();
        painting.EndStroke();
    }
}

/// Budget: 8 ms.
void FillAndMerge(benchmark::State& state) {
    Painting painting = ColouringPage(HEAD);
    const Shown shown{&painting};
    for (int i = 0; [[maybe_unused]] auto pass : state) {
        if (!painting.Fill(FACE, ++i % 2 == 0 ? RED : YELLOW, 1)) state.SkipWithError("nothing was filled");
        painting.EndStroke();
        painting.SetLayerBlend(painting.AddLayer("", painting.LayerImage(0)), LayerBlend::DarkerColor);
        painting.MergeLayers();
        painting.Result();
    }
}

/// Of a stroke over the whole piece. Budget: 4 ms.
void Undo(benchmark::State& state) {
    Painting painting = ColouringPage(HEAD);
    const Shown shown{&painting};
    painting.Brush(FACE, FACE, 1000, RED);
    for ([[maybe_unused]] auto pass : state) {
        painting.CanUndo() ? painting.Undo() : painting.Redo();
        painting.Result();
    }
}

/// Encodes, writes and syncs the pictures of the monster with the most pieces. Budget: 150 ms.
void SaveMonster(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("zibbo-bench-{}", getpid());
    std::map<std::string, Painting> pieces;
    for (const std::string name : {"head", "body", "rarm", "larm", "rleg", "lleg", "tail", "wings"}) {
        Painting& painting = pieces.emplace(name, ColouringPage("dragon/" + name)).first->second;
        for (int stripe = 0; stripe < 10; ++stripe) {
            painting.Brush({0, stripe * 80}, {1000, stripe * 110}, 30, stripe % 2 == 0 ? RED : YELLOW);
            painting.EndStroke();
        }
    }
    for ([[maybe_unused]] auto pass : state) {
        for (auto& [name, painting] : pieces) {
            Files::Write(folder / name, painting.Result()->EncodePng());
        }
    }
    Files::Remove(folder);
}

BENCHMARK(BrushFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(FillAndMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(Undo)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveMonster)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
