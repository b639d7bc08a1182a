/*
 * Looks up the button and animator on its own node at creation; a pointer exit clears both flags
 * only while Highlighted is set.
 */
#include "core/buttons/ButtonParent.h"

namespace zibbo {

COMPONENT(ButtonParent)

void ButtonParent::OnCreate() {
    btn = node->Get<Button>();
    anim = node->Get<Animator>();
}

void ButtonParent::OnPointerExit(const PointerEvent& /*pointer*/) {
    if (anim && anim->GetBool("Highlighted")) {
        anim->SetBool("Pressed", false);
        anim->SetBool("Highlighted", false);
    }
}

}  // namespace zibbo
