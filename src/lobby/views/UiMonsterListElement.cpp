#include "lobby/views/UiMonsterListElement.h"

#include "monster/rig/MonsterPictures.h"

namespace zibbo {

COMPONENT(UiMonsterListElement)

void UiMonsterListElement::Init(const DataMonster& data, NameHandler onClickMonster, NameHandler onClickFavorite) {
    node->Get<Button>()->onClick.Add(this, [name = data.name, handle = std::move(onClickMonster)] { handle(name); });
    btnToOnFavorite->onClick.Add(this, [name = data.name, handle = std::move(onClickFavorite)] { handle(name); });
    monsterName = data.name;
    Fill(data);
}

bool UiMonsterListElement::TakePortrait() {
    if (!making.valid()) {
        MonsterPictures::Portrait read = MonsterPictures::ReadPortrait(monsterName);
        making = std::move(read.making);
        if (!making.valid()) ShowPortrait(std::move(read.sprite));
    } else if (making.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        ShowPortrait(MonsterPictures::KeepPortrait(monsterName, making.get()));
    }
    return hasPortrait;
}

void UiMonsterListElement::ShowPortrait(Shared<Sprite> head) {
    hasPortrait = true;
    if (head && portrait) {
        portrait->sprite = std::move(head);
    }
}

}  // namespace zibbo
