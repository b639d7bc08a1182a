/*
 * Runs the colour palette: a button slides it open or shut, and a tap on a swatch moves the
 * highlight, tints the button and announces the colour. Shortly after the start, a random swatch
 * goes through the same path, so listeners get a first colour without a tap.
 */
#include "monster/creator/painting/UiPaintingColor.h"

#include "core/extensions/ArrayExtensions.h"
#include "core/signals/UiSignalsMonsterCreator.h"
#include "monster/creator/Panels.h"

namespace zibbo {

COMPONENT(UiPaintingColor)

void UiPaintingColor::OnCreate() {
    Panels::ButtonOf(node->Child(1))->onClick.Add(this, [this] { SetOpen(!isPalleteOnened); });
    tintImg = node->Child(1)->Child(0)->Get<Image>();
    pallete = node->Child(0);
    // Must be read before OnStart shuts the palette, as nothing else keeps the open width.
    initialPalleteWidth = pallete->Rect().SizeDelta().x;
    for (const Ref<Node>& swatch : pallete->Child(1)->Child(0)->Children()) {
        swatch->Get<Image>()->SetEnabled(false);
        Panels::ButtonOf(swatch)->onClick.Add(this, [this, swatch] { Select(swatch); });
    }
}

void UiPaintingColor::OnStart() {
    SetOpen(false);
    SelectInitialColor();
}

void UiPaintingColor::SetOpen(bool open) {
    isPalleteOnened = open;
    // Stops a slide that is still running, so that two do not pull against each other. The new one
    // starts from the current width; at the default speed, 250 units take half a second.
    StopAllRoutines();
    StartRoutine(
        Panels::Resize(pallete, {open ? initialPalleteWidth : 0, pallete->Rect().SizeDelta().y}, speedOpenPallete));
}

void UiPaintingColor::Select(const Ref<Node>& swatch) {
    Panels::MoveHighlight(currentSilueteSelction, swatch->Get<Image>());
    tintImg->color = swatch->Child(0)->Get<Image>()->color;
    UiSignalsMonsterCreator::OnClickColor(tintImg->color);
}

Task<> UiPaintingColor::SelectInitialColor() {
    co_await Delay(200ms);
    // The component may have been destroyed during the delay.
    if (IsAlive()) {
        Select(ArrayExtensions::RandomElement(initialColor));
    }
}

}  // namespace zibbo
