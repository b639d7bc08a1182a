#pragma once

#include "core/Game.h"
#include "engine/ui/PointerHandler.h"

namespace zibbo {

/// Tells when a finger goes down on its node, and when it comes up.
class ButtonPressDetection : public Component, public PointerHandler {
public:
    void AddListenerPointerDown(std::function<void()> action) { pressed.Add(std::move(action)); }
    void AddListenerPointerUp(std::function<void()> action) { released.Add(std::move(action)); }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    SceneCall onPointerDownEvent;
    SceneCall onPointerUpEvent;
    FIELDS(onPointerDownEvent, onPointerUpEvent)

    Signal<> pressed;
    Signal<> released;
};

}  // namespace zibbo
