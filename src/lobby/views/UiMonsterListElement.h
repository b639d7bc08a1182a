#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/views/AUiMonsterSummary.h"

namespace zibbo {

/// One line of the player's monster list. Its node also holds the line's own button.
class UiMonsterListElement : public AUiMonsterSummary {
public:
    using NameHandler = std::function<void(const std::string&)>;

    void Init(const DataMonster& data, NameHandler onClickMonster, NameHandler onClickFavorite);
    void EnableFavorite() { btnToOnFavorite->node->Child(0)->SetActive(false); }
    void DisableFavorite() { btnToOnFavorite->node->Child(0)->SetActive(true); }

private:
    /// Its first child covers the favourite's mark.
    Ref<Button> btnToOnFavorite;
    /// Shows the monster's painted head, by which a child who cannot read knows it.
    Ref<Image> portrait;
    FIELDS_WITH(AUiMonsterSummary, btnToOnFavorite, portrait)
};

}  // namespace zibbo
