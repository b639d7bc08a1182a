/*
 * Shows or toggles its own node by comparing names of tabs.
 */
#include "monster/legacy/photo/ShowSelector.h"

namespace zibbo {

COMPONENT(ShowSelector)

void ShowSelector::CheckIfShouldBeActive(const Ref<Node>& obj) {
    node->SetActive(obj->Name() != currentButton->Name() || !node->IsActiveSelf());
}

void ShowSelector::ChangeCurrentButton(const Ref<Node>& obj) {
    // Must come before the assignment, or each click would count as the same tab.
    CheckIfShouldBeActive(obj);
    currentButton = obj;
}

}  // namespace zibbo
