#pragma once

#include "monster/creator/SOMonsterIcons.h"
#include "monster/creator/screen/UiSelectionList.h"
#include "services/config/PieceAvailableData.h"

namespace zibbo {

/// The pieces of one category, the child's own first. A tap wears a piece, or asks to unlock it.
class UiPartsSelectionList : public UiSelectionList {
public:
    /// The category to list when it starts.
    void ForceCategory(const std::string& category) { currentCategory = category; }
    /// Builds the list again. Of several builds under way, only the last one adds its cards.
    Task<> SetDataParts(std::string category, bool isSamePart);

protected:
    void OnStart() override { ShowFirstCategory(); }
    void OnDestroy() override { sOShopIcons->Dispose(); }

private:
    Task<> ShowFirstCategory();
    std::vector<PieceAvailable> PiecesOf(const std::string& category) const;
    void AddPiece(const PieceAvailable& piece);

    Shared<SOMonsterIcons> sOShopIcons;
    FIELDS_WITH(UiSelectionList, sOShopIcons)

    Shared<PieceAvailableData> pieceAvailableData;
    std::string currentCategory;
    /// The piece that the monster wore when the list was built.
    std::string currentSelectedLabel;
    int lastBuild = 0;
};

}  // namespace zibbo
