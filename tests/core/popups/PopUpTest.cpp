/*
 * Builds popups from a shared layout, presses their buttons in code and counts the signals that
 * come out.
 */
#include "core/popups/UiPopUpBase.h"
#include "core/signals/UiSignals.h"
#include "minigames/frame/SignalsMinigame.h"
#include "support/CoreTest.h"

namespace zibbo {

class PopUpTest : public CoreTest {
protected:
    static void Click(std::string_view button) { Scenes::Find(button)->Get<Button>()->OnPointerClick({}); }
};

TEST_F(PopUpTest, AConfirmButtonThatAlsoClosesActsOnceEachShowing) {
    // One button is wired as both close and confirm, so a single click has to raise the signal and
    // hide the popup.
    const Ref<Node> popup =
        Build("- {use: ui/confirm-popup, UiPopUpReleaseMonster: {btnClose: [btnConfirm], btnConfirm: btnConfirm}}");
    int released = 0;
    UiSignals::_OnConfirmReleaseMonster.Add(popup, [&] { ++released; });
    // The second showing catches listeners that are added again on each Enable: the count would
    // then go from 1 to 3.
    for (const int showing : {1, 2}) {
        popup->Get<UiPopUpBase>()->Enable();
        Click("btnConfirm");
        EXPECT_EQ(released, showing);
        EXPECT_FALSE(popup->IsActive());
    }
}

TEST_F(PopUpTest, ADoubleTapAsksForOneSecondChance) {
    const Ref<Node> popup =
        Build("- {use: ui/confirm-popup, UiPopUpSecondChance: {btnConfirm: btnConfirm, btnCancel: btnCancel}}");
    std::vector<MinigameFlowState> states;
    SignalsMinigame::_OnChangeState.Add(popup, [&](MinigameFlowState state) { states.push_back(state); });
    Click("btnConfirm");
    Click("btnConfirm");
    Click("btnCancel");
    // The second confirm adds no state, yet the cancel after it still gets through.
    EXPECT_THAT(states, testing::ElementsAre(MinigameFlowState::AD, MinigameFlowState::BEFOR_END_GAME));
}

}  // namespace zibbo
