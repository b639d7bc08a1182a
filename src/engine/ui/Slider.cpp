/*
 * Maps a finger's place on the track to a value, and the value back to the anchors or fill amount
 * that show it. Both presses and drags go through the same path, which ends in the notifying
 * setter.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

COMPONENT(Slider)

Slider::Slider() {
    pressedScale = 1;
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping, so a drag within one whole step raises nothing.
    if (value != before) {
        onValueChanged(value);
    }
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rounding comes first so that the clamp has the last word: with a maximum of 2.5, 2.7 rounds
    // to 3 and ends at 2.5. NaN would pass through a clamp, so it becomes the minimum.
    value = std::isnan(newValue) ? minValue : Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    Show();
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Fits the current value to the new range, notifies if it had to change, and redraws either
    // way.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    Follow(pointer.position);
}

bool Slider::WantsDrag(Vec2 /*travel*/) const {
    // Takes the drag at the first movement, with no threshold, before a scroll view around it can.
    return IsInteractable();
}

void Slider::OnDrag(const PointerEvent& pointer) {
    Follow(pointer.position);
}

void Slider::OnEnable() {
    Show();
}

void Slider::Follow(Vec2 finger) {
    if (IsInteractable()) {
        const int axis = vertical ? 1 : 0;
        const Ref<Node> mover = handle ? handle : fill;
        // The moving part is anchored within its parent, so the finger is measured there too. On a
        // track from -100 to 100, a finger at 50 is at 0.75, which in a range of 0 to 10 gives
        // 7.5.
        const Node& track = *(mover ? mover->Parent() : node);
        const Rect span = track.Rect().Local();
        const float along = EventSystem::ScreenToLocal(track, finger)[axis];
        SetValue(Lerp(minValue, maxValue, InverseLerp(span.Min()[axis], span.Max()[axis], along)));
    }
}

void Slider::Show() {
    const float share = NormalizedValue();
    const auto anchor = [this](RectTransform& rect, float from, float to) {
        const int axis = vertical ? 1 : 0;
        Vec2 min = rect.AnchorMin();
        Vec2 max = rect.AnchorMax();
        min[axis] = from;
        max[axis] = to;
        rect.SetAnchors(min, max);
    };
    if (handle) {
        // Equal anchors make the handle a point on the track, so it keeps its own length along the
        // axis.
        anchor(handle->Rect(), share, share);
    }
    if (!fill) {
        return;
    }
    if (const Ref<Image> image = fill->Get<Image>(); image && image->fill != Image::Fill::None) {
        image->fillAmount = share;
    } else {
        anchor(fill->Rect(), 0, share);
    }
}

}  // namespace engine
