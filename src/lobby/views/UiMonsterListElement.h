#pragma once

#include "engine/async/Aside.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/views/AUiMonsterSummary.h"

namespace zibbo {

/// One line of the player's monster list. Its node also holds the line's own button. The list gives it its portrait.
class UiMonsterListElement : public AUiMonsterSummary {
public:
    using NameHandler = std::function<void(const std::string&)>;

    void Init(const DataMonster& data, NameHandler onClickMonster, NameHandler onClickFavorite);
    bool HasPortrait() const { return hasPortrait; }
    bool IsMakingPortrait() const { return making.IsValid(); }
    /// Reads its portrait, or starts to make it, or shows it once it is made. Says whether it is shown.
    bool TakePortrait();
    void EnableFavorite() { btnToOnFavorite->node->Child(0)->SetActive(false); }
    void DisableFavorite() { btnToOnFavorite->node->Child(0)->SetActive(true); }

private:
    /// Its first child covers the favourite's mark.
    Ref<Button> btnToOnFavorite;
    /// Shows the monster's painted head, by which a child who cannot read knows it.
    Ref<Image> portrait;
    FIELDS_WITH(AUiMonsterSummary, btnToOnFavorite, portrait)

    void ShowPortrait(Shared<Sprite> head);

    std::string monsterName;
    bool hasPortrait = false;
    Coming<std::string> making;
};

}  // namespace zibbo
