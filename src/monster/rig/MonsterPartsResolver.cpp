/*
 * Matches the categories of a sprite library with the nodes of a rig, and builds one record for
 * each category that has a node at that path.
 */
#include "monster/rig/MonsterPartsResolver.h"

namespace zibbo {

COMPONENT(MonsterPartsResolver)

std::map<std::string, MonsterPartsResolver::PartData> MonsterPartsResolver::FindSlots(
    const Node& rig, const SpriteLibraryAsset& library) {
    std::map<std::string, PartData> slots;
    for (const std::string& category : library.CategoryNames()) {
        if (const Ref<Node> slot = rig.Find(category)) {
            const std::vector<std::string> labels = library.LabelNames(category);
            // `front()` needs at least one label. With labels "A" and "B" the slot starts on "A",
            // and its list of extra parts starts empty.
            slots[category] = {
                category, labels.front(), slot->Get<SpriteRenderer>(), slot->Get<SpriteResolver>(), labels, {}};
        }
    }
    return slots;
}

}  // namespace zibbo
