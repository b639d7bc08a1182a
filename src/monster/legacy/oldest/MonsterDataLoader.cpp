#include "monster/legacy/oldest/MonsterDataLoader.h"

namespace zibbo {

COMPONENT(MonsterDataLoader)

void MonsterDataLoader::LoadData() {
    mData = mSaver->loadedData.at(0);
    if (!dontDestroyData) mSaver->loadedData.erase(mSaver->loadedData.begin());
    SetSprites();
}

void MonsterDataLoader::SetSprites() const {
    for (std::size_t index = 0;
         const std::string& label : {mData.head, mData.body, mData.l_arm, mData.r_arm, mData.l_leg, mData.r_leg}) {
        const Ref<SpriteResolver>& slot = spr.at(index++);
        slot->SetCategoryAndLabel(slot->GetCategory(), label);
    }
}

}  // namespace zibbo
