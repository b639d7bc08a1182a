#pragma once

#include <memory>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Value.h"

namespace engine {

/// Content shared by all who load its key. A data asset lists its FIELDS and is registered with ASSET; any other kind
/// has a `static Shared<T> LoadFile(const std::string& key)` that throws ContentError.
class Asset : public std::enable_shared_from_this<Asset> {
public:
    virtual ~Asset() = default;

    /// Empty for one that was written in place or made while the game runs.
    const std::string& Key() const { return assetKey; }
    /// The key's last word.
    std::string AssetName() const { return assetKey.substr(assetKey.find_last_of('/') + 1); }

private:
    friend class Assets;

    std::string assetKey;
};

/// The text of `assets/data/<key>.json`.
class TextAsset : public Asset {
public:
    static Shared<TextAsset> LoadFile(const std::string& key);

    std::string text;
};

}  // namespace engine
