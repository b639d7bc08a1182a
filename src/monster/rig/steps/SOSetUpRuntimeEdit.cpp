#include "monster/rig/steps/SOSetUpRuntimeEdit.h"

#include <future>

#include "core/GameManager.h"
#include "monster/rig/MonsterPartHandler.h"
#include "monster/rig/painting/PaintLayers.h"

namespace zibbo {

ASSET(SOSetUpRuntimeEdit)

namespace {
constexpr auto PAUSE = 100ms;
}

Task<> SOSetUpRuntimeEdit::LoadMonster() {
    if (GameManager::GetEditMonster().empty()) co_return;
    Pictures pictures = co_await LoadTexturesAsync(dataMonster.name);
    // Reading the pictures, laying them in and showing them are each heavy, and so are kept frames apart.
    co_await Delay(PAUSE);
    // Each part decodes and lays in its own picture, side by side, while the frames of the pause go on.
    std::vector<std::pair<Ref<PaintSurface>, std::future<TiledImage>>> layings;
    for (const Ref<MonsterPartHandler>& part : Parts()) {
        if (const Shared<Texture>& picture = pictures[part->node->Name()]) {
            const Ref<PaintSurface> surface = part->Surface();
            layings.emplace_back(
                surface, std::async(std::launch::async, [lay = surface->GetPainting().MakerOfLayers(), picture] {
                    return lay(picture->CopyPixels());
                }));
        }
    }
    co_await Delay(PAUSE);
    for (auto& [surface, laying] : layings) {
        // The monster may have gone, or the piece been set up anew, in the meantime.
        if (surface) surface->GetPainting().SetLayerImage(PaintLayers::TO_PAINT, laying.get());
    }
}

}  // namespace zibbo
