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
    // Each part decodes and lays in its own picture, so they go side by side.
    std::vector<std::future<void>> layings;
    for (const Ref<MonsterPartHandler>& part : Parts()) {
        if (const Shared<Texture>& picture = pictures[part->node->Name()]) {
            layings.push_back(std::async(std::launch::async, [&painting = part->Surface()->GetPainting(), picture] {
                painting.SetLayerPicture(PaintLayers::TO_PAINT, picture->CopyPixels());
            }));
        }
    }
    for (std::future<void>& laid : layings) {
        laid.get();
    }
    co_await Delay(PAUSE);
}

}  // namespace zibbo
