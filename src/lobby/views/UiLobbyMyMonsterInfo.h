#pragma once

#include "engine/ui/Button.h"
#include "lobby/views/AUiMonsterSummary.h"

namespace zibbo {

/// One monster's card, from which it is edited or released.
class UiLobbyMyMonsterInfo : public AUiMonsterSummary {
public:
    void FillDataMonster(const DataMonster& data) { Fill(data); }
    Signal<>& OnClikBtnEditMonster() { return btnEditMonster->onClick; }
    Signal<>& OnClikBtnReleaseMonster() { return btnReleaseMonster->onClick; }

private:
    Ref<Button> btnEditMonster;
    Ref<Button> btnReleaseMonster;
    FIELDS_WITH(AUiMonsterSummary, btnEditMonster, btnReleaseMonster)
};

}  // namespace zibbo
