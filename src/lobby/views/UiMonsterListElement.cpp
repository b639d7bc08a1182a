#include "lobby/views/UiMonsterListElement.h"

#include "monster/rig/MonsterPictures.h"

namespace zibbo {

COMPONENT(UiMonsterListElement)

void UiMonsterListElement::Init(const DataMonster& data, NameHandler onClickMonster, NameHandler onClickFavorite) {
    node->Get<Button>()->onClick.Add(this, [name = data.name, handle = std::move(onClickMonster)] { handle(name); });
    btnToOnFavorite->onClick.Add(this, [name = data.name, handle = std::move(onClickFavorite)] { handle(name); });
    if (Shared<Sprite> head = MonsterPictures::ReadPortrait(data.name); head && portrait) {
        portrait->sprite = std::move(head);
    }
    Fill(data);
}

}  // namespace zibbo
