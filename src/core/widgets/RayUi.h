#pragma once

#include "core/Game.h"

namespace zibbo {

/// Tells a listener, every frame, whether a finger is on the interface.
class RayUi : public Component {
public:
    std::function<void(bool)> OnDetectUi;

protected:
    void OnFrame() override;
};

}  // namespace zibbo
