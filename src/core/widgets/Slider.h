#pragma once

#include "core/Game.h"
#include "engine/ui/Slider.h"

namespace zibbo {

namespace Tobrin {

/// A slider that says when the finger leaves it. Content calls it "Tobrin.Slider".
class Slider : public engine::Slider {
public:
    std::function<void()> onEndSlide;

    void OnPointerUp(const PointerEvent& pointer) override;
};

}  // namespace Tobrin

}  // namespace zibbo
