#include "monster/rig/steps/SOSetUpRuntimeSwapPiece.h"

#include "core/extensions/ObjectExtensions.h"
#include "core/utils/TextUtils.h"
#include "monster/rig/MonsterCategories.h"
#include "monster/rig/MonsterPartHandler.h"

namespace zibbo {

ASSET(SOSetUpRuntimeSwapPiece)

namespace {
constexpr auto PAUSE = 100ms;
}

Task<bool> SOSetUpRuntimeSwapPiece::SwapSprite(std::string category, std::string label) {
    label = TextUtils::ToUpper(label);
    const Shared<SpriteLibraryAsset> library = co_await libraryAssetAndPart->LoadLibraryAssetByCategory(label);
    if (!library) {
        Log::Warning("[SOSwapPieceConfig] OnLoad, not found SpriteLibraryAsset for category: {}, label: {}", category,
                     label);
        // What the slot still shows must take paint and be saved like any other part.
        if (behaviourMonster) MonsterPartHandler::On(RigChild(category))->SetCategory(category);
        co_return true;
    }
    // The slot keeps its library in memory, for just as long as it shows a piece of it.
    Assets::Release(library);
    co_await Delay(PAUSE);
    if (behaviourMonster) OnLoad(category, label, library);
    co_return true;
}

Task<bool> SOSetUpRuntimeSwapPiece::SwapAllSprite(DataMonster monster) {
    for (const char* category : MONSTER_CATEGORIES) {
        co_await SwapSprite(category, ObjectExtensions::GetProp(monster, category));
    }
    co_await Delay(PAUSE);
    co_return true;
}

void SOSetUpRuntimeSwapPiece::OnLoad(const std::string& category, const std::string& label,
                                     Shared<SpriteLibraryAsset> library) const {
    const Ref<Node> slot = RigChild(category);
    slot->Get<SpriteLibrary>()->SetAsset(std::move(library));
    slot->Get<SpriteResolver>()->SetCategoryAndLabel(category, label);
    const Ref<MonsterPartHandler> part = MonsterPartHandler::On(slot);
    part->SetCategory(category);
    part->GetSpriteRenderer()->SetPicture(nullptr);
}

}  // namespace zibbo
