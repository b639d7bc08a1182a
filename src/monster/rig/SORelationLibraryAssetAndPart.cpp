#include "monster/rig/SORelationLibraryAssetAndPart.h"

#include "monster/records/LabelComparator.h"

namespace zibbo {

ASSET(SORelationLibraryAssetAndPart)

Task<> SORelationLibraryAssetAndPart::Get(std::function<void(Shared<SORelationLibraryAssetAndPart>)> onGet) {
    Shared<SORelationLibraryAssetAndPart> relation;
    try {
        relation = co_await Assets::LoadAsync<SORelationLibraryAssetAndPart>(KEY);
    } catch (const ContentError&) {
        Log::Error("Arror to load: {}", KEY);
    }
    onGet(relation);
}

Task<Shared<SpriteLibraryAsset>> SORelationLibraryAssetAndPart::LoadLibraryAssetByCategory(std::string label) const {
    const auto isWanted = [&](const std::string& listed) { return LabelComparator::Equals(listed, label); };
    for (auto entry = categoryAndLabel.rbegin(); entry != categoryAndLabel.rend(); ++entry) {
        if (std::ranges::any_of(entry->labels, isWanted)) co_return co_await entry->libraryAsset.LoadAsync();
    }
    Log::Warning("Cant find relation : {}", label);
    co_return nullptr;
}

}  // namespace zibbo
