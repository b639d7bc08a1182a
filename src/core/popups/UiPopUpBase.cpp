/*
 * Ties each close button to the same `Disable` once, at creation.
 */
#include "core/popups/UiPopUpBase.h"

namespace zibbo {

COMPONENT(UiPopUpBase)

void UiPopUpBase::OnCreate() {
    for (const Ref<Button>& button : btnClose) {
        button->onClick.Add(this, &UiPopUpBase::Disable);
    }
}

}  // namespace zibbo
