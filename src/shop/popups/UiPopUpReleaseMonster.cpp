/*
 * Confirming raises the release signal and changes no monster here.
 */
#include "shop/popups/UiPopUpReleaseMonster.h"

#include "core/signals/UiSignals.h"

namespace zibbo {

COMPONENT(UiPopUpReleaseMonster)

void UiPopUpReleaseMonster::Confirm() {
    UiSignals::OnConfirmReleaseMonster();
}

}  // namespace zibbo
