/*
 * Reports false while nothing touches the screen, even if the pointer position lies over the
 * interface.
 */
#include "core/widgets/RayUi.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace zibbo {

COMPONENT(RayUi)

void RayUi::OnFrame() {
    if (OnDetectUi) {
        OnDetectUi(Input::TouchCount() > 0 && EventSystem::IsOverUi(Input::PointerPosition()));
    }
}

}  // namespace zibbo
