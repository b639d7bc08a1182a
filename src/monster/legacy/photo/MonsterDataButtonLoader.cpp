/*
 * Fills a button with one saved monster's name, labels and head picture, and hooks its click so
 * that those labels are sent out.
 */
#include "monster/legacy/photo/MonsterDataButtonLoader.h"

namespace zibbo {

COMPONENT(MonsterDataButtonLoader)

void MonsterDataButtonLoader::OnStart() {
    b = node->Get<Button>();
    b->onClick.Add(this, &MonsterDataButtonLoader::TaskOnClick);
}

void MonsterDataButtonLoader::LoadData(std::size_t index) {
    mData = mSaver->loadedData.at(index);
    data = mData.Labels();
    monsterName->SetText(mData.name);
    face->sprite = library->GetSprite("Head", mData.head);
}

}  // namespace zibbo
