/*
 * Checks in each late frame whether a later sibling popup is active, and hides or restores its own
 * panel to match.
 */
#include "core/popups/PopUpStack.h"

namespace zibbo {

COMPONENT(PopUpStack)

void PopUpStack::OnLateFrame() {
    SetStepsAside(IsCovered());
}

void PopUpStack::OnDisable() {
    // Restores the panel now, so that the popup does not come back with it still hidden.
    SetStepsAside(false);
}

bool PopUpStack::IsCovered() const {
    const Ref<Node> parent = node->Parent();
    if (!parent) {
        return false;
    }
    const std::vector<Ref<Node>>& siblings = parent->Children();
    const auto itself = std::ranges::find(siblings, node);
    // The search starts after the node itself: of siblings A, B and C, only C can cover B.
    return itself != siblings.end() && std::any_of(itself + 1, siblings.end(), [](const Ref<Node>& sibling) {
               const Ref<PopUpStack> other = sibling->Get<PopUpStack>();
               return other && other->IsActiveAndEnabled();
           });
}

void PopUpStack::SetStepsAside(bool aside) {
    // Acts only on a change, so the panel is not switched again every frame.
    if (aside != stepsAside && panel) {
        stepsAside = aside;
        panel->SetActive(!aside);
    }
}

}  // namespace zibbo
