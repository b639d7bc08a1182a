/*
 * Fills a row and brings in its portrait by steps. The first TakePortrait either shows what was
 * read or leaves a picture in the making, and later calls show that one once it is here.
 */
#include "lobby/views/UiMonsterListElement.h"

#include "monster/rig/MonsterPictures.h"

namespace zibbo {

COMPONENT(UiMonsterListElement)

void UiMonsterListElement::Init(const DataMonster& data, NameHandler onClickMonster, NameHandler onClickFavorite) {
    // Each listener keeps its own copy of the name, so `data` need not outlive this call.
    node->Get<Button>()->onClick.Add(this, [name = data.name, handle = std::move(onClickMonster)] { handle(name); });
    btnToOnFavorite->onClick.Add(this, [name = data.name, handle = std::move(onClickFavorite)] { handle(name); });
    monsterName = data.name;
    Fill(data);
}

bool UiMonsterListElement::TakePortrait() {
    if (!making.IsValid()) {
        MonsterPictures::Portrait read = MonsterPictures::ReadPortrait(monsterName);
        making = std::move(read.making);
        if (!making.IsValid()) ShowPortrait(std::move(read.sprite));
    } else if (making.IsHere()) {
        ShowPortrait(MonsterPictures::KeepPortrait(monsterName, making.Take()));
    }
    return hasPortrait;
}

void UiMonsterListElement::ShowPortrait(Shared<Sprite> head) {
    // Set even when there is no picture to show: the row then counts as done and reports so to its
    // caller.
    hasPortrait = true;
    if (head && portrait) {
        portrait->sprite = std::move(head);
    }
}

}  // namespace zibbo
