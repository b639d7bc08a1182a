#include "lobby/views/UiMonsterListElement.h"

namespace zibbo {

COMPONENT(UiMonsterListElement)

void UiMonsterListElement::Init(const DataMonster& data, NameHandler onClickMonster, NameHandler onClickFavorite) {
    node->Get<Button>()->onClick.Add(this, [name = data.name, handle = std::move(onClickMonster)] { handle(name); });
    btnToOnFavorite->onClick.Add(this, [name = data.name, handle = std::move(onClickFavorite)] { handle(name); });
    Fill(data);
}

}  // namespace zibbo
