/*
 * Loads piece icons on demand and caches them by upper-cased label. The public loaders look labels
 * up in the catalogue and pass the items to Request, which starts one Load for each key and shares
 * its task with later callers. The icon map and the task map are filled together and cleared
 * together by Dispose.
 */
#include "monster/creator/SOMonsterIcons.h"

#include "core/D.h"
#include "core/utils/TextUtils.h"
#include "monster/records/LabelComparator.h"

namespace zibbo {

ASSET(SOMonsterIcons)

const ShopIconItem* ShopCategoryIconItem::Find(const std::string& label) const {
    // The result points into iconItems, so it holds only while that list is unchanged.
    const auto found = std::ranges::find_if(
        iconItems, [&](const ShopIconItem& item) { return LabelComparator::Equals(item.label, label); });
    return found == iconItems.end() ? nullptr : &*found;
}

Shared<Sprite> SOMonsterIcons::GetImage(const std::string& key) const {
    const auto found = currentDictionaryIcons.find(TextUtils::ToUpper(key));
    return found == currentDictionaryIcons.end() ? nullptr : found->second;
}

Task<SOMonsterIcons::Icons> SOMonsterIcons::LoadIconByList(std::vector<std::string> icons, bool autoDispose) {
    // Holds the asset until the coroutine ends, even if its other owners let go during the wait.
    const auto keepAlive = shared_from_this();
    if (autoDispose) {
        Dispose();
    }
    std::vector<Task<>> wanted;
    for (const ShopCategoryIconItem& entry : shopCategoryIconItems) {
        for (const std::string& label : icons) {
            if (const ShopIconItem* item = entry.Find(label)) {
                // The cache ignores categories, so a label found in two of them keeps the icon
                // that was requested first.
                wanted.push_back(Request(*item));
            }
        }
    }
    co_await WhenAll(std::move(wanted));
    // This is a copy of the whole cache, so without autoDispose it also has the icons of earlier
    // requests.
    co_return currentDictionaryIcons;
}

Task<SOMonsterIcons::Icons> SOMonsterIcons::LoadIconByList(std::string category, std::vector<std::string> icons,
                                                           bool autoDispose) {
    const auto keepAlive = shared_from_this();
    const auto entry = std::ranges::find(shopCategoryIconItems, category, &ShopCategoryIconItem::category);
    if (entry == shopCategoryIconItems.end()) {
        // Leaves before Dispose, so an unknown category does not empty the cache.
        co_return Icons();
    }
    if (autoDispose) {
        Dispose();
    }
    std::vector<Task<>> wanted;
    for (const std::string& label : icons) {
        const std::string key = TextUtils::ToUpper(label);
        if (const ShopIconItem* item = entry->Find(label)) {
            // The null entry makes the message appear once for each label until the next Dispose.
            wanted.push_back(Request(*item));
        } else if (currentDictionaryIcons.try_emplace(key).second) {
            D::Print(
                fmt::format("e## >>>> El icono: '{}' de la categoria: {}, no se ha cargado. No esta asigando el sprite "
                            "? En el JSON esta vacio ? ",
                            key, category));
        }
    }
    co_await WhenAll(std::move(wanted));
    co_return currentDictionaryIcons;
}

Task<Shared<Sprite>> SOMonsterIcons::LoadIcon(std::string category, std::string key) {
    const auto keepAlive = shared_from_this();
    const auto entry = std::ranges::find_if(shopCategoryIconItems, [&](const ShopCategoryIconItem& candidate) {
        return LabelComparator::Equals(candidate.category, category);
    });
    if (const ShopIconItem* item = entry == shopCategoryIconItems.end() ? nullptr : entry->Find(key)) {
        co_await Request(*item);
    }
    // Runs even when the category lacks the key, so an icon cached through another category can
    // still be returned.
    co_return GetImage(key);
}

void SOMonsterIcons::Dispose() {
    for (const auto& [key, sprite] : currentDictionaryIcons) {
        // Null entries are pending or failed loads and hold nothing to release.
        if (sprite) {
            Assets::Release(sprite);
        }
    }
    currentDictionaryIcons.clear();
    loads.clear();
}

Task<> SOMonsterIcons::Request(const ShopIconItem& item) {
    const std::string key = TextUtils::ToUpper(item.label);
    if (!loads.contains(key)) {
        // The entry must exist before the load resumes, because Load takes a missing key to mean
        // that the cache was disposed of.
        currentDictionaryIcons.try_emplace(key);
        loads.emplace(key, Load(key, item.icon));
    }
    return loads.at(key);
}

Task<> SOMonsterIcons::Load(std::string key, AssetRef<Sprite> icon) {
    const auto keepAlive = shared_from_this();
    co_await NextFrame();
    // The catalogue may have been disposed of meanwhile, and even asked again.
    if (!ContainsKey(key) || GetImage(key)) {
        // After a Dispose and a new request, two loads may be under way for one key. The first to
        // resume fills the entry and the second stops here, so the picture is loaded once for its
        // one release.
        co_return;
    }
    // A failure is not passed on, so the other icons of the same request still arrive. The entry
    // stays null and the finished task stays in `loads`, so there is no new attempt until Dispose.
    try {
        currentDictionaryIcons[key] = icon.Load();
    } catch (const ContentError& error) {
        Log::Warning("The icon of {} cannot be loaded: {}", key, error.what());
    }
}

}  // namespace zibbo
