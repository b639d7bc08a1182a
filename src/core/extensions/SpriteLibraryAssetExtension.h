#pragma once

#include "core/Game.h"
#include "engine/render/SpriteLibrary.h"

namespace zibbo {

namespace SpriteLibraryAssetExtension {

/// The first category that holds exactly this label; empty when none does.
inline std::string GetCategoryByLabel(const SpriteLibraryAsset& library, const std::string& label) {
    for (const std::string& category : library.CategoryNames()) {
        if (std::ranges::count(library.LabelNames(category), label) > 0) {
            return category;
        }
    }
    return {};
}

/// Category after category.
inline std::vector<std::string> GetAllLabels(const SpriteLibraryAsset& library) {
    std::vector<std::string> labels;
    for (const std::string& category : library.CategoryNames()) {
        std::ranges::copy(library.LabelNames(category), std::back_inserter(labels));
    }
    return labels;
}

}  // namespace SpriteLibraryAssetExtension

}  // namespace zibbo
