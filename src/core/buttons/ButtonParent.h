#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace zibbo {

/// Base of the components that give a button its job. It lets go of the button's animation when the finger leaves.
class ButtonParent : public Component, public PointerHandler {
public:
    void OnPointerExit(const PointerEvent& pointer) override;

protected:
    void OnCreate() override;

    Ref<Button> btn;
    Ref<Animator> anim;
};

}  // namespace zibbo
