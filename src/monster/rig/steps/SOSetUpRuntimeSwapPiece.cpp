/*
 * Loads the sprite library for a chosen label and sets it on the category's slot. One library is
 * held per category, and is let go before the next is loaded or when the whole step is released.
 * The slot's handler is made on first use and kept between swaps.
 */
#include "monster/rig/steps/SOSetUpRuntimeSwapPiece.h"

#include "core/extensions/ObjectExtensions.h"
#include "core/utils/TextUtils.h"
#include "monster/rig/MonsterCategories.h"

namespace zibbo {

ASSET(SOSetUpRuntimeSwapPiece)

namespace {
constexpr auto PAUSE = 100ms;
}

Task<bool> SOSetUpRuntimeSwapPiece::SwapSprite(std::string category, std::string label) {
    ReleaseAsset(category);
    label = TextUtils::ToUpper(label);
    const Shared<SpriteLibraryAsset> library = co_await libraryAssetAndPart->LoadLibraryAssetByCategory(label);
    if (library) {
        dictionarypriteLibraryAsset[category] = library;
        co_await Delay(PAUSE);
    }
    // The rig may have gone during the awaits above. The library just stored is then released with
    // the rest.
    if (behaviourMonster) {
        OnLoad(category, label, library);
    } else {
        Release();
    }
    co_return true;
}

Task<bool> SOSetUpRuntimeSwapPiece::SwapAllSprite(DataMonster monster) {
    for (const char* category : MONSTER_CATEGORIES) {
        co_await SwapSprite(category, ObjectExtensions::GetProp(monster, category));
    }
    // The swaps run one after another, so pauses add up: three libraries found make 400 ms with
    // this one.
    co_await Delay(PAUSE);
    co_return true;
}

void SOSetUpRuntimeSwapPiece::Release() {
    for (const char* category : MONSTER_CATEGORIES) {
        ReleaseAsset(category);
    }
    dictionaryMonsterPartHandler.clear();
}

void SOSetUpRuntimeSwapPiece::OnLoad(const std::string& category, const std::string& label,
                                     Shared<SpriteLibraryAsset> library) {
    // Even a slot that keeps its piece becomes a part, or its painting would be neither shown nor saved.
    Ref<MonsterPartHandler>& part = dictionaryMonsterPartHandler[category];
    if (!part) part = MonsterPartHandler::On(RigChild(category));
    part->SetCategory(category);
    if (!library) {
        Log::Warning("[SOSwapPieceConfig] OnLoad, not found SpriteLibraryAsset for category: {}, label: {}", category,
                     label);
        return;
    }
    part->node->Get<SpriteLibrary>()->SetAsset(std::move(library));
    part->node->Get<SpriteResolver>()->SetCategoryAndLabel(category, label);
    // Takes off the former piece's picture, which would otherwise stay on the new one.
    part->GetSpriteRenderer()->SetPicture(nullptr);
}

void SOSetUpRuntimeSwapPiece::ReleaseAsset(const std::string& category) {
    // Extracting also removes the entry, so a library is not released twice, and a category that
    // holds none is passed over.
    if (const auto held = dictionarypriteLibraryAsset.extract(category)) Assets::Release(held.mapped());
}

}  // namespace zibbo
