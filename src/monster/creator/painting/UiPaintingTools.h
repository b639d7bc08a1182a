#pragma once

#include "core/Game.h"
#include "engine/paint/PaintTool.h"
#include "engine/ui/Image.h"

namespace zibbo {

/// The list of tools (child 0), the brush's size (child 1), and the button that shows the tool in hand and opens the
/// other two (child 2).
class UiPaintingTools : public Component {
public:
    static bool IsResizableTool(PaintTool tool) { return tool != PaintTool::Bucket; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { SetOpen(false); }
    void OnDisable() override;

private:
    void SetOpen(bool open);
    void Choose(PaintTool tool, const Ref<Node>& button);

    PaintTool currentTool = PaintTool::Brush;
    float initialBrushSize = 0.3F;
    FIELDS(currentTool, initialBrushSize)

    Ref<Node> panelTools;
    Ref<Node> tools;
    Ref<Image> currentSilueteSelction;
    float initialToolsHeight = 0;
    bool isToolsOnened = false;
    Ref<Node> brushSize;
    float initialBrushSizeWidth = 0;
    Ref<Node> selectedTool;
};

}  // namespace zibbo
