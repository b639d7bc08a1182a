#include "debug/legacy/ContollerPainterTEST.h"

#include "engine/ui/Ui.h"
#include "monster/legacy/creator/CreatorMenus.h"

namespace zibbo::test {

COMPONENT(ContollerPainterTEST)

void ContollerPainterTEST::OnCreate() {
    controller = this;
    levelName = "creator";
    PrepareDrawMenu();
}

void ContollerPainterTEST::PrepareDrawMenu() {
    const auto closeSize = [this] { ShowSize(false); };
    brushSizePanel = monsterColorUI->Child(0);
    brushSizePanelSlider = brushSizePanel->Child(1);
    brushSizePanel->Child(0)->Get<Button>()->onClick.Add(this, &ContollerPainterTEST::OnBrushSize);
    const Ref<engine::Slider> slider = brushSizePanelSlider->Child(0)->Get<engine::Slider>();
    slider->onValueChanged.Add(this, &ContollerPainterTEST::OnBrushSizeChange);

    btnUndo = monsterColorUI->Child(1)->Child(0)->Get<Button>();
    btnRedo = monsterColorUI->Child(1)->Child(1)->Get<Button>();
    btnUndo->onClick.Add(this, closeSize);
    btnRedo->onClick.Add(this, closeSize);

    painterButton->Get<Button>()->onClick.Add(this, &ContollerPainterTEST::OnSelectBrush);
    eraserButton->Get<Button>()->onClick.Add(this, &ContollerPainterTEST::OnSelectErase);
    for (const Ref<Button>& swatch : colorSlection->Child(0)->GetAllInChildren<Button>()) {
        swatch->onClick.Add(this, [this, swatch] { OnSlectColor(swatch->node->Get<Image>()->color); });
    }
    for (const Ref<Node>& btn : monsterColorUI->Child(2)->Children()) {
        btn->Get<Button>()->onClick.Add(this, [this, btn] { OnClickPartDraw(btn); });
    }
    for (const Ref<Node>& btn : monsterColorUI->Child(3)->Children()) {
        CreatorMenus::ShowVisibility(btn, true);
        btn->Get<Button>()->onClick.Add(this, [this, btn] { OnClickPartVisibility(btn); });
    }

    monsterPainter->onUndoRedo.Add(this, &ContollerPainterTEST::RefreshHistoryButtons);
    monsterPainter->onDrow.Add(this, closeSize);
    RefreshHistoryButtons();
    OnBrushSizeChange((brushSize - minBrushSize) / (maxBrushSize - minBrushSize));
    OnSlectColor(color);
    OnSelectBrush();
}

void ContollerPainterTEST::ShowSize(bool shown) {
    isSizeOn = shown;
    CreatorMenus::ShowSize(brushSizePanel, shown);
    brushSizePreview->SetActive(shown);
}

void ContollerPainterTEST::OnBrushSizeChange(float value) {
    brushSize = std::lerp(minBrushSize, maxBrushSize, std::clamp(value, 0.0F, 1.0F));
    brushSizePreview->SetScale(brushSize);
    paintController->brushSize = brushSize;
}

void ContollerPainterTEST::OnSlectColor(Color chosen) {
    ShowSize(false);
    paintController->brushColor = color = chosen;
    brushSizePreview->SetColor(color);
    CreatorMenus::TintBrush(painterButton, color);
}

void ContollerPainterTEST::SelectTool(PaintTool tool) {
    paintController->tool = tool;
    isBrushOn = tool == PaintTool::Brush;
    isEraseOn = tool == PaintTool::Erase;
    if (isBrushOn) {
        ShowSize(false);
    }
    colorSlection->SetActive(isBrushOn);
    CreatorMenus::MarkTool(painterButton, isBrushOn, eraserButton, isEraseOn);
}

void ContollerPainterTEST::OnClickPartDraw(const Ref<Node>& btn) {
    ShowSize(false);
    category = CreatorMenus::ToggleCategory(btn, category);
}

void ContollerPainterTEST::OnClickPartVisibility(const Ref<Node>& btn) {
    ShowSize(false);
    const bool visible = !CreatorMenus::IsVisible(btn);
    CreatorMenus::ShowVisibility(btn, visible);
    monsterPainter->SetActivePart(CreatorMenus::CategoryOf(btn), visible);
}

void ContollerPainterTEST::RefreshHistoryButtons() const {
    btnUndo->SetInteractable(monsterPainter->CanUndo());
    btnRedo->SetInteractable(monsterPainter->CanRedo());
}

}  // namespace zibbo::test
