#include "monster/rig/steps/SOSetUpRuntimeEdit.h"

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
    for (const Ref<MonsterPartHandler>& part : Parts()) {
        if (const Shared<Texture>& picture = pictures[part->node->Name()]) {
            part->Surface()->GetPainting().SetLayerPicture(PaintLayers::TO_PAINT, picture->CopyPixels());
        }
    }
    co_await Delay(PAUSE);
}

}  // namespace zibbo
