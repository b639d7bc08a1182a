#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that switches on and off.
class Toggle : public Button {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when that changes it.
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnEnable() override;

private:
    void Show();

    bool isOn = false;
    Ref<Node> checkmark;
    Ref<Node> offMark;
    FIELDS_WITH(Button, isOn, checkmark, offMark)
};

}  // namespace engine
