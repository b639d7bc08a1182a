/*
 * Moves a step index between parts, painting and naming, and switches panels and camera to match.
 * NextStep and PreviousStep stop at the ends and otherwise call CheckState, which applies the new
 * index.
 */
#include "monster/legacy/oldest/MonsterCreatorSequence.h"

#include "core/extensions/GameObjectExtensions.h"

namespace zibbo {

COMPONENT(MonsterCreatorSequence)
ACTION(MonsterCreatorSequence, NextStep)
ACTION(MonsterCreatorSequence, PreviousStep)
ACTION(MonsterCreatorSequence, SaveMonster)

namespace {
constexpr int PARTS = 0;
constexpr int PAINTING = 1;
constexpr int NAMING = 2;
}  // namespace

using GameObjectExtensions::SetActive;

void MonsterCreatorSequence::NextStep() {
    if (currentStateIndex >= NAMING) return;
    ++currentStateIndex;
    CheckState();
}

void MonsterCreatorSequence::PreviousStep() {
    if (currentStateIndex <= PARTS) return;
    --currentStateIndex;
    CheckState();
}

void MonsterCreatorSequence::CheckState() {
    // Steps move by one, so a return here comes from painting, which has already hidden
    // `nameSelectionGUI`.
    if (currentStateIndex == PARTS) {
        partSelectionGUI->SetActive(true);
        monsterSaverGUI->SetActive(false);
    } else if (currentStateIndex == PAINTING) {
        paintGUI->SetActive(true);
        SetActive({partSelectionGUI, monsterSaverGUI, nameSelectionGUI}, false);
    } else {
        SetActive({nameSelectionGUI, monsterSaverGUI}, true);
    }
    if (currentStateIndex != PARTS) mCamCtrl->ResetCameraPosition();
    mCamCtrl->pinchToZoomActive = currentStateIndex == PAINTING;
}

void MonsterCreatorSequence::SaveMonster() {
    mSaver->SaveParts();
    // SaveParts resets this flag before it tries, so a refused name or a failed write leaves the
    // naming panels open.
    if (!mSaver->monsterSavedRecently) return;
    SetActive({monsterSaverGUI, nameSelectionGUI, drawModeButton}, false);
    lobbyButton->SetActive(true);
}

}  // namespace zibbo
