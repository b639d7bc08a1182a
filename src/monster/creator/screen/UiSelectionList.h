#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"
#include "monster/rig/MonsterTemplateNEW.h"

namespace zibbo {

/// Base of the lists of pieces and of voices: cards of which one is marked. Child 1 is a scroll view, whose content
/// starts with the card that is copied.
class UiSelectionList : public Component {
protected:
    /// A card's children.
    static constexpr int MARKER = 0;
    static constexpr int PORTRAIT = 1;
    static constexpr int ICON = 2;
    static constexpr int GEM_BADGE = 3;
    static constexpr int COIN_BADGE = 4;
    static constexpr int ADVERT_BADGE = 5;
    static constexpr int NEW_BADGE = 6;

    void OnCreate() override;
    void Clear() const;
    /// A card with no badge. A tap moves the marker to it, and then calls `onTap`.
    Ref<Node> AddItem(const std::string& name, Shared<Sprite> icon, bool isSelected, std::function<void()> onTap);

    Ref<MonsterTemplateNEW> monsterTemplateNEW;
    FIELDS(monsterTemplateNEW)

private:
    Ref<Node> parent;
    Ref<Node> itemTemplate;
    Ref<Node> currentSelectionSelect;
};

}  // namespace zibbo
