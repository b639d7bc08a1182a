/*
 * Builds a row for each monster and fills in the portraits over later frames. FillList creates the
 * rows and queues them in `rowsWithoutPortrait`; OnFrame drops those that are gone or finished and
 * spends a limited number of slots on the rest. `currentMonsterItemSelected` remembers the marked
 * row, so that marking another can unmark it.
 */
#include "lobby/views/UiLobbyMonsterListSelector.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/ui/EventSystem.h"

namespace zibbo {

COMPONENT(UiLobbyMonsterListSelector)

void UiLobbyMonsterListSelector::FillList(const DataMonsters& dataMonsters, const std::string& nameMonster) {
    TransformExtensions::DestoryChild(parent, 1);
    tmplMonsterListElement->Disable();
    // Rows of an earlier filling must leave the queue, or OnFrame could go on working for them.
    rowsWithoutPortrait.clear();
    for (const DataMonster& monster : dataMonsters.dataMonster) {
        const Ref<UiMonsterListElement> row = Instantiate(tmplMonsterListElement, parent);
        row->node->SetName(monster.name);
        // The callbacks copy the monster, since they outlive the loop's reference to it.
        row->Init(
            monster, [this, monster](const std::string&) { onClikMonster(monster); },
            [this, row, monster](const std::string&) {
                // Marking comes first, so onClikFavorite runs when the list already shows the new
                // choice.
                MarkFavorite(row);
                onClikFavorite(monster);
            });
        rowsWithoutPortrait.push_back(row);
        row->DisableFavorite();
        if (monster.name == nameMonster) {
            MarkFavorite(row);
        }
    }
    // The hidden template counts, which leaves one row of room for the button that floats over the list.
    FitRows(*parent, parent->ChildCount());
}

void UiLobbyMonsterListSelector::OnFrame() {
    std::erase_if(rowsWithoutPortrait, [](const Ref<UiMonsterListElement>& row) { return !row || row->HasPortrait(); });
    // Portraits already begun are continued first and use up slots: with `portraitsAFrame` at 2
    // and one row whose TakePortrait returns false, only one new row may start.
    int free = portraitsAFrame;
    for (const Ref<UiMonsterListElement>& row : rowsWithoutPortrait) {
        if (row->IsMakingPortrait() && !row->TakePortrait()) --free;
    }
    const auto start = [&](auto&& wanted) {
        for (const Ref<UiMonsterListElement>& row : rowsWithoutPortrait) {
            if (free > 0 && !row->HasPortrait() && !row->IsMakingPortrait() && wanted(*row)) {
                row->TakePortrait();
                --free;
            }
        }
    };
    // Rows in sight first, and then the others from the top, so that a fast scroll finds little left to fill.
    start([](const UiMonsterListElement& row) { return EventSystem::VisibleRect(*row.node).has_value(); });
    start([](const UiMonsterListElement&) { return true; });
}

// Unmarking before marking lets a tap on the row that is already the favourite end with it still
// marked.
void UiLobbyMonsterListSelector::MarkFavorite(const Ref<UiMonsterListElement>& row) {
    if (currentMonsterItemSelected) {
        currentMonsterItemSelected->DisableFavorite();
    }
    currentMonsterItemSelected = row;
    row->EnableFavorite();
}

}  // namespace zibbo
