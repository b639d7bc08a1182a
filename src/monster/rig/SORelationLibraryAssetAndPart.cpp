/*
 * Loads the relation table by its key and, through the table, the sprite library that belongs to a
 * label.
 */
#include "monster/rig/SORelationLibraryAssetAndPart.h"

#include "monster/records/LabelComparator.h"

namespace zibbo {

namespace {

// The key and the callback are taken by value, so they last through the wait.
template <class T>
Task<> LoadAsset(std::string key, std::function<void(Shared<T>)> onProcesLoad) {
    Shared<T> asset;
    try {
        asset = co_await Assets::LoadAsync<T>(key);
    } catch (const ContentError&) {
        Log::Error("Arror to load: {}", key);
    }
    // After a `ContentError` the callback still runs, with null, so it must check what it gets.
    onProcesLoad(asset);
}

}  // namespace

ASSET(SORelationLibraryAssetAndPart)

Task<> SORelationLibraryAssetAndPart::Get(std::function<void(Shared<SORelationLibraryAssetAndPart>)> onGet) {
    return LoadAsset(KEY, std::move(onGet));
}

Task<Shared<SpriteLibraryAsset>> SORelationLibraryAssetAndPart::LoadLibraryAssetByCategory(std::string label) const {
    const auto isWanted = [&](const std::string& listed) { return LabelComparator::Equals(listed, label); };
    // Searching from the back lets the last entry win: if entries 0 and 2 both list the label, the
    // library of entry 2 is loaded.
    for (auto entry = categoryAndLabel.rbegin(); entry != categoryAndLabel.rend(); ++entry) {
        if (std::ranges::any_of(entry->labels, isWanted)) co_return co_await entry->libraryAsset.LoadAsync();
    }
    Log::Warning("Cant find relation : {}", label);
    // An unlisted label gives null, not an exception.
    co_return nullptr;
}

}  // namespace zibbo
