#pragma once

#include "core/Game.h"
#include "engine/render/SpriteLibrary.h"

namespace zibbo {

/// Says which sprite library holds a part label.
class SORelationLibraryAssetAndPart : public Asset {
public:
    struct LibraryAssetAndPartData {
        AssetRef<SpriteLibraryAsset> libraryAsset;
        std::vector<std::string> labels;
        FIELDS(libraryAsset, labels)

        const auto& LibraryAsset() const { return libraryAsset; }
        const auto& Labels() const { return labels; }
    };

    static constexpr const char* KEY = "SORelationLibraryAssetAndPart";

    /// Loads the game's table by its key. `onGet` is given null when that fails.
    static Task<> Get(std::function<void(Shared<SORelationLibraryAssetAndPart>)> onGet);

    /// The last library that lists the label, in any case, or null. The caller releases it.
    Task<Shared<SpriteLibraryAsset>> LoadLibraryAssetByCategory(std::string label) const;
    const std::vector<LibraryAssetAndPartData>& Entries() const { return categoryAndLabel; }

private:
    std::vector<LibraryAssetAndPartData> categoryAndLabel;
    FIELDS(categoryAndLabel)
};

}  // namespace zibbo
