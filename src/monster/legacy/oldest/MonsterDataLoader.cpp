/*
 * Takes the saver's first waiting record and puts its labels on the sprite slots, then refreshes
 * the rig if there is one.
 */
#include "monster/legacy/oldest/MonsterDataLoader.h"

#include "monster/legacy/rig/MonsterTemplate.h"

namespace zibbo {

COMPONENT(MonsterDataLoader)

void MonsterDataLoader::LoadData() {
    if (mSaver->loadedData.empty()) return;
    mData = mSaver->loadedData.front();
    // Erased only after the copy into `mData`, which SetSprites reads.
    if (!dontDestroyData) mSaver->loadedData.erase(mSaver->loadedData.begin());
    SetSprites();
}

void MonsterDataLoader::Dress(const std::vector<Ref<SpriteResolver>>& slots, const std::vector<std::string>& labels) {
    // Needs at least one slot, and a label for each slot, or `at` throws.
    const Ref<MonsterTemplate> rig = slots.at(0)->node->Parent()->GetInChildren<MonsterTemplate>();
    for (std::size_t index = 0; const Ref<SpriteResolver>& slot : slots) {
        slot->SetCategoryAndLabel(slot->GetCategory(), labels.at(index++));
        if (rig) rig->allParts().at(slot->GetCategory()).label = slot->GetLabel();
    }
    if (rig) rig->UpdateParts();
}

}  // namespace zibbo
