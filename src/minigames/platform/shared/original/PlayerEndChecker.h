#pragma once

#include "core/Game.h"

namespace zibbo::Original {

/// Reports the obstacles that its player touches and, on every frame until it is disabled, a fall below `yPosition`.
class PlayerEndChecker : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    Ref<Node> headFocus;

private:
    void OnFrame() override;

    float yPosition = 0;
    FIELDS(headFocus, yPosition)
};

}  // namespace zibbo::Original
