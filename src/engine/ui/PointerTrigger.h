#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

/// Binds presses on its node to methods named in the scene.
class PointerTrigger : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    std::vector<SceneCall> down;
    std::vector<SceneCall> up;
    std::vector<SceneCall> click;
    FIELDS(down, up, click)
};

}  // namespace engine
