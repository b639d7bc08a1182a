/*
 * Switches between the main interface and the options screen in answer to two signals of the
 * currency bar.
 */
#include "debug/engine/AudioTEST_V2.h"

#include "core/signals/UiSignalsCurrencyBar.h"

namespace zibbo::test {

COMPONENT(AudioTEST_V2)

void AudioTEST_V2::Init() {
    UiSignalsCurrencyBar::_OnClickBack.Add(this, &AudioTEST_V2::TransitionSateBack);
    UiSignalsCurrencyBar::_OnClickOptions.Add(this, &AudioTEST_V2::ToStateOptions);
}

// Takes off both listeners that Init added, so the signals hold none for a controller that is
// gone.
void AudioTEST_V2::OnDispose() {
    UiSignalsCurrencyBar::_OnClickBack.RemoveAll(this);
    UiSignalsCurrencyBar::_OnClickOptions.RemoveAll(this);
}

void AudioTEST_V2::ToStateOptions() {
    currentMenu = StateMenu::OPTIONS;
    uiMain->SetActive(false);
    uiOptionsScreenController->Enable();
}

// Undoes ToStateOptions step by step; a change to one needs its counterpart in the other.
void AudioTEST_V2::ToStateLobby() {
    currentMenu = StateMenu::MAIN;
    uiMain->SetActive(true);
    uiOptionsScreenController->Disable();
}

}  // namespace zibbo::test
