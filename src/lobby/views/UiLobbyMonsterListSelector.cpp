#include "lobby/views/UiLobbyMonsterListSelector.h"

#include "core/extensions/TransformExtensions.h"

namespace zibbo {

COMPONENT(UiLobbyMonsterListSelector)

void UiLobbyMonsterListSelector::FillList(const DataMonsters& dataMonsters, const std::string& nameMonster) {
    TransformExtensions::DestoryChild(parent, 1);
    tmplMonsterListElement->Disable();
    for (const DataMonster& monster : dataMonsters.dataMonster) {
        const Ref<UiMonsterListElement> row = Instantiate(tmplMonsterListElement, parent);
        row->node->SetName(monster.name);
        row->Init(
            monster, [this, monster](const std::string&) { onClikMonster(monster); },
            [this, row, monster](const std::string&) {
                MarkFavorite(row);
                onClikFavorite(monster);
            });
        row->DisableFavorite();
        if (monster.name == nameMonster) {
            MarkFavorite(row);
        }
    }
    // The hidden template counts, which leaves one row of room for the button that floats over the list.
    FitRows(*parent, parent->ChildCount());
}

void UiLobbyMonsterListSelector::MarkFavorite(const Ref<UiMonsterListElement>& row) {
    if (currentMonsterItemSelected) {
        currentMonsterItemSelected->DisableFavorite();
    }
    currentMonsterItemSelected = row;
    row->EnableFavorite();
}

}  // namespace zibbo
