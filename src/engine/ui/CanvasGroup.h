#pragma once

#include "engine/Engine.h"

namespace engine {

/// Fades, locks or lets fingers through everything on and below its node.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;

private:
    FIELDS(alpha, interactable, blocksTouches)
};

}  // namespace engine
