/*
 * Lends out the click signals of its buttons, so that listeners need not know the buttons
 * themselves. Each getter dereferences its button, so the fields must be set before anyone
 * subscribes.
 */
#pragma once

#include "engine/ui/Button.h"
#include "lobby/views/UiLobbyView.h"

namespace zibbo {

/// The four buttons that lead out of the lair.
class UiLobbyButtons : public UiLobbyView {
public:
    Signal<>& OnClikBtnMyMonstersList() { return btnMyMonster->onClick; }
    Signal<>& OnClikBtnShop() { return btnShop->onClick; }
    Signal<>& OnClikBtnPlay() { return btnPlay->onClick; }
    Signal<>& OnClikBtnDailyRewards() { return btnDailyRewards->onClick; }

private:
    Ref<Button> btnMyMonster;
    Ref<Button> btnShop;
    Ref<Button> btnPlay;
    Ref<Button> btnDailyRewards;
    FIELDS(btnMyMonster, btnShop, btnPlay, btnDailyRewards)
};

}  // namespace zibbo
