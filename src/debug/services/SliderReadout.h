#pragma once

#include "core/Game.h"
#include "engine/ui/Slider.h"

namespace zibbo::test {

/// Writes a slider's value, as a whole number, into the text of its own node.
class SliderReadout : public Component {
protected:
    void OnFrame() override;

private:
    Ref<engine::Slider> slider;
    FIELDS(slider)
};

}  // namespace zibbo::test
