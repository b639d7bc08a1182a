#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"

namespace zibbo {

struct ShopIconItem {
    std::string label;
    AssetRef<Sprite> icon;
    FIELDS(label, icon)

    const std::string& Id() const { return label; }
    const std::string& Label() const { return label; }
    const auto& Icon() const { return icon; }
    bool operator==(const ShopIconItem& other) const { return label == other.label; }
};

struct ShopCategoryIconItem {
    std::string category;
    std::vector<ShopIconItem> iconItems;
    FIELDS(category, iconItems)

    const auto& Category() const { return category; }
    const auto& IconItems() const { return iconItems; }

    /// Whatever the label's case. Null when there is none.
    const ShopIconItem* Find(const std::string& label) const;
};

/// The small picture of every piece, loaded on demand and kept until `Dispose`. A load also waits for those of its
/// pictures that another request has started.
class SOMonsterIcons : public Asset {
public:
    /// By upper-cased label. A picture that is on its way, or missing, is null.
    using Icons = std::map<std::string, Shared<Sprite>>;

    Shared<Sprite> GetImage(const std::string& key) const;
    /// The key must be in upper case already.
    bool ContainsKey(const std::string& key) const { return currentDictionaryIcons.contains(key); }
    const std::vector<ShopCategoryIconItem>& Categories() const { return shopCategoryIconItems; }

    /// Labels of any category; unknown ones are skipped.
    Task<Icons> LoadIconByList(std::vector<std::string> icons, bool autoDispose);
    Task<Icons> LoadIconByList(std::string category, std::vector<std::string> icons, bool autoDispose);
    Task<Shared<Sprite>> LoadIcon(std::string category, std::string key);
    void Dispose();

private:
    Task<> Request(const ShopIconItem& item);
    Task<> Load(std::string key, AssetRef<Sprite> icon);

    std::vector<ShopCategoryIconItem> shopCategoryIconItems;
    FIELDS(shopCategoryIconItems)

    Icons currentDictionaryIcons;
    std::map<std::string, Task<>> loads;
};

}  // namespace zibbo
