#pragma once

#include "lobby/views/UiMonsterListElement.h"

namespace zibbo {

/// The list of the player's monsters, with one of them marked as the favourite. While it is shown, it gives its rows
/// their portraits a few a frame, those in sight first, so that neither a long list nor its opening holds up a frame.
/// Those to be made from their heads are made on other threads.
class UiLobbyMonsterListSelector : public UiLobbyView {
public:
    using MonsterHandler = std::function<void(const DataMonster&)>;

    /// `nameMonster` is the one to mark.
    void FillList(const DataMonsters& dataMonsters, const std::string& nameMonster);
    void AddListenerOnClickMonster(MonsterHandler callback) { onClikMonster.Add(std::move(callback)); }
    void AddListenerOnClickFavorite(MonsterHandler callback) { onClikFavorite.Add(std::move(callback)); }
    Signal<>& OnClikBtnNewMonster() { return btnNewMonster->onClick; }

protected:
    void OnFrame() override;

private:
    void MarkFavorite(const Ref<UiMonsterListElement>& row);

    /// The first child of `parent`.
    Ref<UiMonsterListElement> tmplMonsterListElement;
    Ref<Node> parent;
    Ref<Button> btnNewMonster;
    /// Portraits read in a frame, or being made from their heads at once, at most.
    int portraitsAFrame = 4;
    FIELDS(tmplMonsterListElement, parent, btnNewMonster, portraitsAFrame)

    std::vector<Ref<UiMonsterListElement>> rowsWithoutPortrait;

    Signal<const DataMonster&> onClikMonster;
    Signal<const DataMonster&> onClikFavorite;
    Ref<UiMonsterListElement> currentMonsterItemSelected;
};

}  // namespace zibbo
