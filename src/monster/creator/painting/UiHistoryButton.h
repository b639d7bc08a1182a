#pragma once

#include "core/Game.h"
#include "engine/ui/Button.h"

namespace zibbo {

/// A button that steps through the painting's history, and can be tapped only while there is a step to take.
class UiHistoryButton : public Component {
protected:
    UiHistoryButton(const Signal<>& stepSignal, Signal<bool>& canStepSignal)
        : step(&stepSignal), canStep(&canStepSignal) {}

    void OnCreate() override { button = node->Get<Button>(); }
    void OnEnable() override;
    void OnStart() override { button->SetInteractable(false); }
    void OnDisable() override;

private:
    const Signal<>* step;
    Signal<bool>* canStep;
    Ref<Button> button;
};

}  // namespace zibbo
