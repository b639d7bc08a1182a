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

bool UiMonsterListElement::ShowPortrait() {
    hasPortrait = true;
    MonsterPictures::Portrait head = MonsterPictures::ReadPortrait(monsterName);
    if (head.sprite && portrait) {
        portrait->sprite = std::move(head.sprite);
    }
    return head.madeAnew;
}

}  // namespace zibbo
