#include "monster/rig/steps/SOSetUpRuntimeEdit.h"

#include "core/GameManager.h"
#include "monster/rig/MonsterPartHandler.h"
#include "monster/rig/MonsterPictures.h"
#include "monster/rig/painting/PaintLayers.h"

namespace zibbo {

ASSET(SOSetUpRuntimeEdit)

Task<bool> SOSetUpRuntimeEdit::SwapAllSprite(DataMonster monster) {
    dataMonster = std::move(monster);
    co_return true;
}

Task<bool> SOSetUpRuntimeEdit::AfterSwapAllSprite() {
    if (!GameManager::GetEditMonster().empty()) LoadMonster();
    co_return true;
}

void SOSetUpRuntimeEdit::LoadMonster() const {
    for (const Ref<MonsterPartHandler>& part : Parts()) {
        if (const std::optional<Bitmap> picture = MonsterPictures::ReadBitmap(dataMonster.name, part->node->Name())) {
            part->Surface()->GetPainting().SetLayerPicture(PaintLayers::TO_PAINT, *picture);
        }
    }
}

}  // namespace zibbo
