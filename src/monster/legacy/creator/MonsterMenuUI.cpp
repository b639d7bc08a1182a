/*
 * Wires the painting menu when the component is created: part buttons move the camera, swatches
 * set the painter's colour, and the remaining buttons go to the painter or to OnSave.
 */
#include "monster/legacy/creator/MonsterMenuUI.h"

#include "engine/ui/Image.h"

namespace zibbo {

COMPONENT(MonsterMenuUI)
ACTION(MonsterMenuUI, OnLoad)

void MonsterMenuUI::OnCreate() {
    // Any other menu kind gets no handlers here, so its references may stay unset.
    if (menuFor != MonsterButonFor::PINT) return;
    for (const Ref<Node>& part : partsBtns->Children()) {
        part->Get<Button>()->onClick.Add(
            this, [this, part] { monsterCameraController->FocusOnPart((*monsterTemplate)[part->Name()]); });
    }
    for (const Ref<Node>& swatch : childPalete->Children()) {
        swatch->Get<Button>()->onClick.Add(this, [swatch] { MonsterPainter::SetColor(swatch->Get<Image>()->color); });
    }
    undoBtn->onClick.Add(monsterPainter, &MonsterPainter::OnUndo);
    redoBtn->onClick.Add(monsterPainter, &MonsterPainter::OnRedo);
    if (saveBtn) saveBtn->onClick.Add(this, &MonsterMenuUI::OnSave);
}

}  // namespace zibbo
