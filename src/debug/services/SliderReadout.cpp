/*
 * Rounds the slider's value and writes it out every frame, changed or not.
 */
#include "debug/services/SliderReadout.h"

#include "engine/ui/Text.h"

namespace zibbo::test {

COMPONENT(SliderReadout)

void SliderReadout::OnFrame() {
    node->Get<Text>()->SetText(std::to_string(RoundToInt(slider->GetValue())));
}

}  // namespace zibbo::test
