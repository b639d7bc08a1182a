/*
 * Helpers that place and resize panels, move a selection mark and supply buttons. They keep no
 * state: the caller holds the `current` reference that the two Move functions update.
 */
#include "monster/creator/Panels.h"

#include "engine/ui/Layout.h"

namespace zibbo {

void Panels::Show(const Ref<Node>& panel, Edge edge, bool shown) {
    RectTransform& rect = panel->Rect();
    // On the right edge, shown gives pivot 1 and hidden 0; on the left it is the reverse.
    rect.SetPivot({shown == (edge == Edge::Right) ? 1 : 0, 0});
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
}

Routine Panels::Resize(Ref<Node> target, Vec2 size, float speed) {
    constexpr float CLOSE_ENOUGH = 0.01F;
    Vec2 current = target->Rect().SizeDelta();
    // The speed must be above zero, or this never ends.
    while (glm::distance(current, size) > CLOSE_ENOUGH) {
        current = MoveTowards(current, size, speed * Time::Delta());
        target->Rect().SetSizeDelta(current);
        Layout::Rebuild(target->Parent());
        co_await NextFrame();
    }
}

void Panels::MoveMarker(Ref<Node>& current, const Ref<Node>& marker) {
    if (current) {
        // Hiding comes first, so choosing the same marker again leaves it shown.
        current->SetActive(false);
    }
    current = marker;
    current->SetActive(true);
}

void Panels::MoveHighlight(Ref<Image>& current, const Ref<Image>& highlight) {
    if (current) {
        current->SetEnabled(false);
    }
    current = highlight;
    current->SetEnabled(true);
}

Ref<Button> Panels::ButtonOf(const Ref<Node>& control) {
    const Ref<Button> button = control->Get<Button>();
    return button ? button : control->Add<Button>();
}

}  // namespace zibbo
