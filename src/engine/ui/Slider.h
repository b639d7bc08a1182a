#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

/// A value in a range, dragged by a finger or shown as a progress bar. `fill` and `handle` travel over the rectangles
/// of their parents; a `fill` whose Image has a fill method keeps its rectangle and has its amount set instead.
class Slider : public Selectable, public PointerDragHandler {
public:
    Slider();

    Signal<float> onValueChanged;

    float GetValue() const { return value; }
    /// Clamps to the range, and raises `onValueChanged` when that changes the value.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& pointer) override;
    bool WantsDrag(Vec2 travel) const override;
    void OnDrag(const PointerEvent& pointer) override;

protected:
    void OnEnable() override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<Node> fill;
    Ref<Node> handle;
    FIELDS_WITH(Selectable, value, minValue, maxValue, wholeNumbers, vertical, fill, handle)

private:
    void Show();
    void Follow(Vec2 finger);
};

}  // namespace engine
