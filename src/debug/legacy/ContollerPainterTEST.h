#pragma once

#include "engine/paint/PaintController.h"
#include "engine/ui/Button.h"
#include "minigames/frame/LevelController.h"
#include "monster/legacy/creator/ContententPartConfig.h"
#include "monster/legacy/rig/MonsterPainter.h"
#include "monster/rig/painting/BrushPreview.h"

namespace zibbo::test {

/// The older creator's painting menu on its own. It finds most controls by their place in the menu.
class ContollerPainterTEST : public LevelController {
protected:
    void OnCreate() override;
    void OnAwake() override {}
    void OnStart() override { monsterPainter->AfterSwapSprite(); }
    void AfterStart() override {}

private:
    void PrepareDrawMenu();
    void ShowSize(bool shown);
    void OnBrushSize() { ShowSize(!isSizeOn); }
    void OnBrushSizeChange(float value);
    void OnSlectColor(Color chosen);
    void OnSelectBrush() { SelectTool(PaintTool::Brush); }
    void OnSelectErase() { SelectTool(PaintTool::Erase); }
    void SelectTool(PaintTool tool);
    void OnClickPartDraw(const Ref<Node>& btn);
    void OnClickPartVisibility(const Ref<Node>& btn);
    void RefreshHistoryButtons() const;

    Ref<MonsterPainter> monsterPainter;
    Ref<PaintController> paintController;
    std::string category;
    Ref<Node> colorSlection, monsterColorUI;
    Ref<BrushPreview> brushSizePreview;
    Ref<Node> painterButton, eraserButton;
    float maxBrushSize = 1;
    float minBrushSize = 0.05F;
    float brushSize = 0.5F;
    Color color{1, 1, 1, 1};
    Shared<ContententPartConfig> partConfig;
    std::map<std::string, Shared<Sprite>> replacePartsUiDictonary;
    std::map<std::string, float> partWithDictonary;
    FIELDS_WITH(LevelController, monsterPainter, paintController, category, colorSlection, monsterColorUI,
                brushSizePreview, painterButton, eraserButton, maxBrushSize, minBrushSize, brushSize, color, partConfig,
                replacePartsUiDictonary, partWithDictonary)

    Ref<Button> btnUndo, btnRedo;
    Ref<Node> brushSizePanel, brushSizePanelSlider;
    bool isSizeOn = false;
    bool isBrushOn = false;
    bool isEraseOn = false;
};

}  // namespace zibbo::test
