/*
 * Turns the creator's signals into screen states: lists open, painting, parts panel closed, or
 * naming. Each handler sets the camera, the painting panels, the parts panel and the name popup
 * through the small Show and Close helpers. The flags isPainting, isOpenedPartsPanel and
 * readyToEndCreation remember the state, so the same tap can mean different things.
 */
#include "monster/creator/screen/UiMonsterCreatorController.h"

#include "core/signals/UiSignalsMonsterCreator.h"
#include "core/signals/UiSignalsShop.h"
#include "monster/MonsterSignals.h"
#include "monster/creator/Panels.h"

namespace zibbo {

COMPONENT(UiMonsterCreatorController)

void UiMonsterCreatorController::OnCreate() {
    using Self = UiMonsterCreatorController;
    UiSignalsMonsterCreator::_OnClickColoring.Add(this, &Self::OnClickColoring);
    UiSignalsMonsterCreator::_OnClickPart.Add(this, &Self::OnClickPart);
    UiSignalsMonsterCreator::_OnClickMonsterPart.Add(this, &Self::OnClickMonsterPart);
    UiSignalsMonsterCreator::_OnClickPart.Add(uiPartsSelectionList, &UiPartsSelectionList::SetDataParts);
    UiSignalsMonsterCreator::_OnClickVoice.Add(this, &Self::OnOpenVoiceSelection);
    UiSignalsMonsterCreator::_OnClickDone.Add(this, &Self::OnClickDone);
    UiSignalsMonsterCreator::_OnRefreshCurrentList.Add(this, &Self::OnRefreshCurrentList);
    UiSignalsShop::_OnObtainedMonsterPiece.Add(this, &Self::OnObtainedMonsterPiece);
    popUpDone->onDismissed.Add(this, &Self::OnNamingDismissed);
}

void UiMonsterCreatorController::OnStart() {
    category = inicalCategory;
    // Both calls are silent, so the starting category is set without running OnClickPart.
    uiPartsButtonGroup->ForceCategory(category);
    uiPartsSelectionList->ForceCategory(category);
    ShowPainting(false);
}

void UiMonsterCreatorController::OnClickPart(const std::string& chosen, bool isSamePart) {
    // A repeated tap on the open category closes the panel, and one more opens it again, since
    // isOpenedPartsPanel is false by then. While painting, the same tap leads back to the lists.
    if (!isSamePart || isPainting || !isOpenedPartsPanel) {
        category = chosen;
        isPainting = false;
        ShowLists();
    } else {
        ShowPartsPanel(false);
        camera->FocusOnPart(monsterCameraPosition);
    }
}

void UiMonsterCreatorController::OnClickMonsterPart(const std::string& chosen) {
    label = chosen;
    MonsterSignals::OnSwapMonsterSprite(category, label);
}

void UiMonsterCreatorController::OnClickColoring(const std::string& chosen) {
    // A second coloring tap while painting changes nothing. OnClickPart clears the flag.
    if (std::exchange(isPainting, true)) {
        return;
    }
    camera->FocusOnPart(monster->node->Find(chosen));
    ShowPainting(true);
    ShowPartsPanel(false);
    CloseNaming();
}

void UiMonsterCreatorController::OnOpenVoiceSelection() {
    uiPartsButtonGroup->CloseGroups();
    ShowLists();
}

void UiMonsterCreatorController::OnClickDone() {
    // The first "Done" opens the popup and later ones confirm it, until CloseNaming resets the
    // flag.
    if (std::exchange(readyToEndCreation, true)) {
        popUpDone->Confirm();
        return;
    }
    uiPartsButtonGroup->CloseGroups();
    ShowPainting(false);
    ShowPartsPanel(false);
    camera->FocusOnPart(monsterSpeechBubblePosition);
    popUpDone->Open();
}

void UiMonsterCreatorController::OnNamingDismissed() const {
    uiPartsButtonGroup->ForceCategory(category);
    // Passing false makes OnClickPart take its opening branch, whose ShowLists also resets
    // readyToEndCreation, and makes the parts list build again, as it skips repeated taps.
    UiSignalsMonsterCreator::OnClickPart(category, false);
}

void UiMonsterCreatorController::ShowLists() {
    camera->ResetCameraPosition();
    ShowPainting(false);
    ShowPartsPanel(true);
    CloseNaming();
}

void UiMonsterCreatorController::ShowPartsPanel(bool shown) {
    constexpr float LOWER_HALF = 0.5F;
    isOpenedPartsPanel = shown;
    // Full width in both cases. The top anchor sits at half the parent's height when shown and
    // drops to the bottom edge when hidden.
    partsPanel->Rect().SetAnchors({0, 0}, {1, shown ? LOWER_HALF : 0});
    partsPanel->Rect().SetAnchoredPosition({0, 0});
}

void UiMonsterCreatorController::ShowPainting(bool shown) const {
    Panels::Show(palletePanel, Panels::Edge::Right, shown);
    Panels::Show(toolsPanel, Panels::Edge::Left, shown);
    Panels::Show(undoPanel, Panels::Edge::Left, shown);
    Panels::Show(redoPanel, Panels::Edge::Right, shown);
    camera->pinchToZoomActive = shown;
}

void UiMonsterCreatorController::CloseNaming() {
    popUpDone->Close();
    readyToEndCreation = false;
}

}  // namespace zibbo
