#pragma once

#include "monster/rig/AMonsterTemplateSetUp.h"
#include "monster/rig/MonsterPartHandler.h"
#include "monster/rig/SORelationLibraryAssetAndPart.h"

namespace zibbo {

/// Puts pieces on their slots, unpainted. A label that no library holds leaves its slot as it was.
class SOSetUpRuntimeSwapPiece : public SetUpStep<SOSetUpRuntimeSwapPiece> {
public:
    Task<bool> SwapSprite(std::string category, std::string label) override;
    Task<bool> SwapAllSprite(DataMonster monster) override;
    void Release() override;

private:
    void OnLoad(const std::string& category, const std::string& label, Shared<SpriteLibraryAsset> library);
    void ReleaseAsset(const std::string& category);

    Shared<SORelationLibraryAssetAndPart> libraryAssetAndPart;
    FIELDS(libraryAssetAndPart)

    /// By category: the library that was loaded for it, and its slot.
    std::map<std::string, Shared<SpriteLibraryAsset>> dictionarypriteLibraryAsset;
    std::map<std::string, Ref<MonsterPartHandler>> dictionaryMonsterPartHandler;
};

}  // namespace zibbo
