#pragma once

#include "monster/rig/AMonsterTemplateSetUp.h"
#include "monster/rig/SORelationLibraryAssetAndPart.h"

namespace zibbo {

/// Puts pieces on their slots, unpainted. A label that no library holds leaves its slot as it was.
class SOSetUpRuntimeSwapPiece : public SetUpStep<SOSetUpRuntimeSwapPiece> {
public:
    Task<bool> SwapSprite(std::string category, std::string label) override;
    Task<bool> SwapAllSprite(DataMonster monster) override;

private:
    void OnLoad(const std::string& category, const std::string& label, Shared<SpriteLibraryAsset> library) const;

    Shared<SORelationLibraryAssetAndPart> libraryAssetAndPart;
    FIELDS(libraryAssetAndPart)
};

}  // namespace zibbo
