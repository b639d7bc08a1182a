/*
 * Turns the creator's signals into settings on the shared `PaintController` and into steps of one
 * stroke history. A press on a listed surface goes to the subclass, which gathers surfaces in
 * `CurrentStroke()`. A release, a quick pinch or a change of the list ends the stroke in
 * `OnPointerUp`, where `FinishStroke` runs before the stroke is recorded. Whatever alters the
 * history then calls `Announce`, so that listeners learn what can be undone and redone.
 */
#include "monster/rig/painting/APaintMediator.h"

#include "core/signals/UiSignalsMonsterCreator.h"

namespace zibbo {

using Creator = UiSignalsMonsterCreator;

void APaintMediator::OnCreate() {
    paintController = PaintController::Current();
    // The surfaces must remember as many steps as the list of strokes does.
    paintController->statesSettings = statesSettings;
    OnClickUpBrusSize();
}

void APaintMediator::OnEnable() {
    Creator::_OnClickTool.Add(this, &APaintMediator::OnClickTool);
    Creator::_OnClickColor.Add(this, &APaintMediator::OnClickColor);
    Creator::_OnChangeBrusSize.Add(this, &APaintMediator::OnChangeBrusSize);
    Creator::_OnClickDownBrusSize.Add(this, &APaintMediator::OnClickDownBrusSize);
    Creator::_OnClickUpBrusSize.Add(this, &APaintMediator::OnClickUpBrusSize);
    Creator::_OnChangePaintManagerList.Add(this, &APaintMediator::OnChangePaintManagerList);
    Creator::_OnIsZoom.Add(this, &APaintMediator::OnIsZoom);
    Creator::_OnUndo.Add(this, &APaintMediator::OnUndo);
    Creator::_OnRedo.Add(this, &APaintMediator::OnRedo);
}

void APaintMediator::OnDisable() {
    for (SignalBase* signal : std::initializer_list<SignalBase*>{
             &Creator::_OnClickTool, &Creator::_OnClickColor, &Creator::_OnChangeBrusSize,
             &Creator::_OnClickDownBrusSize, &Creator::_OnClickUpBrusSize, &Creator::_OnChangePaintManagerList,
             &Creator::_OnIsZoom, &Creator::_OnUndo, &Creator::_OnRedo}) {
        signal->RemoveAll(this);
    }
}

void APaintMediator::OnClickColor(Color color) {
    paintController->brushColor = color;
    if (brushPreview) brushPreview->SetColor(color);
}

void APaintMediator::OnChangeBrusSize(float value) {
    // At the default sizes, a slider value of 0.5 gives 0.05 + 0.5 * 0.95 = 0.525, and a value of
    // 1.5 is clamped and gives 1.
    paintController->brushSize = std::lerp(minSize, maxSize, std::clamp(value, 0.0F, 1.0F));
    if (brushPreview) brushPreview->SetScale(paintController->brushSize);
}

void APaintMediator::OnClickDownBrusSize() const {
    if (!brushPreview) return;
    // The slider says nothing until it has moved.
    brushPreview->SetScale(paintController->brushSize);
    brushPreview->SetActive(true);
}

void APaintMediator::OnClickUpBrusSize() const {
    if (brushPreview) brushPreview->SetActive(false);
}

APaintMediator::Surfaces APaintMediator::PaintingList() const {
    Surfaces living = paintingList;
    std::erase_if(living, [](const Ref<PaintSurface>& surface) { return !surface; });
    return living;
}

// The order matters: listeners come off the old surfaces and the open stroke is finished on them
// before `paintingList` is replaced. The tolerance comes last, so that it reaches the new
// surfaces.
void APaintMediator::OnChangePaintManagerList(const Surfaces& surfaces) {
    ResetPaintingList();
    ResetUndoRedo();
    PrepareForUndoRedo(surfaces);
    BucketToleranceToOne();
}

void APaintMediator::ResetUndoRedo() {
    OnPointerUp();
    ClearUndoList();
}

void APaintMediator::PrepareForUndoRedo(const Surfaces& surfaces) {
    paintingList = surfaces;
    PreparePaintinList();
}

void APaintMediator::ResetPaintingList() {
    for (const Ref<PaintSurface>& surface : PaintingList()) {
        surface->onPress.RemoveAll(this);
        surface->onRelease.RemoveAll(this);
    }
}

void APaintMediator::PreparePaintinList() {
    for (const Ref<PaintSurface>& surface : paintingList) {
        surface->onPress.Add(this, [this, surface] {
            // The clock starts at the first surface of a stroke, before `OnPointerPress` adds it.
            // A press on a further surface does not restart it.
            if (CurrentStroke().empty()) strokeStart = Time::Real();
            OnPointerPress(surface);
        });
        surface->onRelease.Add(this, &APaintMediator::OnPointerUp);
    }
}

void APaintMediator::BucketToleranceToOne() const {
    if (paintController->tool != PaintTool::Bucket) return;
    for (const Ref<PaintSurface>& surface : PaintingList()) {
        surface->bucketTolerance = 1;
    }
}

void APaintMediator::OnIsZoom(bool isZoom) {
    // With a grace of 0.3, a stroke begun at 10.0 seconds is taken back by a pinch at 10.2, but
    // not by one at 10.5. It is finished and recorded first, because `TakeBack` works on the
    // history.
    if (isZoom && !CurrentStroke().empty() && Time::Real() - strokeStart < pinchGrace) {
        OnPointerUp();
        history.TakeBack();
        Announce();
    }
    for (const Ref<PaintSurface>& surface : PaintingList()) {
        surface->SetEnabled(!isZoom);
    }
}

void APaintMediator::OnPointerUp() {
    std::erase_if(CurrentStroke(), [](const Ref<PaintSurface>& surface) { return !surface; });
    // A second release finds the stroke already emptied by the `std::exchange` below, so a stroke
    // is recorded once however many surfaces report.
    if (CurrentStroke().empty()) return;
    FinishStroke();
    history.Record(std::exchange(CurrentStroke(), {}), statesSettings->maxActionsCount);
    Announce();
}

void APaintMediator::ClearUndoList() {
    history = {};
    Announce();
}

void APaintMediator::OnUndo() {
    // With nothing to undo, the answer is still sent, as false.
    if (!CanUndo()) return Creator::OnCanUndo(false);
    history.Undo();
    Announce();
}

void APaintMediator::OnRedo() {
    if (!CanRedo()) return Creator::OnCanRedo(false);
    history.Redo();
    Announce();
}

void APaintMediator::Announce() const {
    Creator::OnCanUndo(CanUndo());
    Creator::OnCanRedo(CanRedo());
}

}  // namespace zibbo
