/*
 * Runs the calls bound in the scene to a press, its end and a click, each list in its stored
 * order; the pointer's details are not passed on.
 */
#include "engine/ui/PointerTrigger.h"

namespace engine {

COMPONENT(PointerTrigger)

void PointerTrigger::OnPointerDown(const PointerEvent& /*pointer*/) {
    std::ranges::for_each(down, &SceneCall::operator());
}

void PointerTrigger::OnPointerUp(const PointerEvent& /*pointer*/) {
    std::ranges::for_each(up, &SceneCall::operator());
}

void PointerTrigger::OnPointerClick(const PointerEvent& /*pointer*/) {
    std::ranges::for_each(click, &SceneCall::operator());
}

}  // namespace engine
