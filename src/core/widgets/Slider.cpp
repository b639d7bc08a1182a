/*
 * Passes the end of a press to one optional listener.
 */
#include "core/widgets/Slider.h"

namespace zibbo {

COMPONENT(Tobrin::Slider)

void Tobrin::Slider::OnPointerUp(const PointerEvent& /*pointer*/) {
    if (onEndSlide) {
        onEndSlide();
    }
}

}  // namespace zibbo
