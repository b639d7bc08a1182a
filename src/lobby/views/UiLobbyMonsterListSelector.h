#pragma once

#include "lobby/views/UiMonsterListElement.h"

namespace zibbo {

/// The list of the player's monsters, with one of them marked as the favourite.
class UiLobbyMonsterListSelector : public UiLobbyView {
public:
    using MonsterHandler = std::function<void(const DataMonster&)>;

    /// `nameMonster` is the one to mark.
    void FillList(const DataMonsters& dataMonsters, const std::string& nameMonster);
    void AddListenerOnClickMonster(MonsterHandler callback) { onClikMonster.Add(std::move(callback)); }
    void AddListenerOnClickFavorite(MonsterHandler callback) { onClikFavorite.Add(std::move(callback)); }
    Signal<>& OnClikBtnNewMonster() { return btnNewMonster->onClick; }

private:
    void MarkFavorite(const Ref<UiMonsterListElement>& row);

    /// The first child of `parent`.
    Ref<UiMonsterListElement> tmplMonsterListElement;
    Ref<Node> parent;
    Ref<Button> btnNewMonster;
    FIELDS(tmplMonsterListElement, parent, btnNewMonster)

    Signal<const DataMonster&> onClikMonster;
    Signal<const DataMonster&> onClikFavorite;
    Ref<UiMonsterListElement> currentMonsterItemSelected;
};

}  // namespace zibbo
