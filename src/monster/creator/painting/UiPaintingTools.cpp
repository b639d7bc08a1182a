/*
 * Runs the painting tools of the creator. OnCreate notes the open sizes of the tool list and the
 * size slider and wires their buttons, OnStart folds both away, and SetOpen brings them back from
 * the noted sizes. Choices and slider moves leave as UiSignalsMonsterCreator signals. While
 * enabled, the component also listens there, sliding its panel in for coloring and out for a part.
 */
#include "monster/creator/painting/UiPaintingTools.h"

#include "core/signals/UiSignalsMonsterCreator.h"
#include "engine/ui/Slider.h"
#include "monster/creator/Panels.h"

namespace zibbo {

COMPONENT(UiPaintingTools)

namespace {

/// Reports the finger on the size slider, for the brush's preview.
class BrushSizeTrigger : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { UiSignalsMonsterCreator::OnClickDownBrusSize(); }
    void OnPointerUp(const PointerEvent&) override { UiSignalsMonsterCreator::OnClickUpBrusSize(); }
};

}  // namespace

void UiPaintingTools::OnCreate() {
    panelTools = node;
    tools = node->Child(0);
    // Has to be read before OnStart folds the list to height 0.
    initialToolsHeight = tools->Rect().SizeDelta().y;
    int index = 0;
    // The order here must match the order of the buttons under the list's first child.
    for (const PaintTool tool : {PaintTool::Brush, PaintTool::Bucket, PaintTool::Erase}) {
        const Ref<Node> button = tools->Child(0)->Child(index++);
        button->Get<Image>()->SetEnabled(false);
        Panels::ButtonOf(button)->onClick.Add(this, [this, tool, button] { Choose(tool, button); });
    }

    brushSize = node->Child(1);
    initialBrushSizeWidth = brushSize->Rect().SizeDelta().x;
    const Ref<engine::Slider> slider = brushSize->Child(0)->Child(0)->Get<engine::Slider>();
    slider->node->Add<BrushSizeTrigger>();
    // Set before the listener is added, so this component does not report the starting value as a
    // change.
    slider->SetValue(initialBrushSize);
    slider->onValueChanged.Add(this, [](float value) { UiSignalsMonsterCreator::OnChangeBrusSize(value); });

    selectedTool = node->Child(2);
    Panels::ButtonOf(selectedTool)->onClick.Add(this, [this] { SetOpen(!isToolsOnened); });
}

void UiPaintingTools::OnEnable() {
    UiSignalsMonsterCreator::_OnClickColoring.Add(this, [this] { Panels::Show(panelTools, Panels::Edge::Left, true); });
    UiSignalsMonsterCreator::_OnClickPart.Add(this, [this] { Panels::Show(panelTools, Panels::Edge::Left, false); });
}

void UiPaintingTools::OnDisable() {
    UiSignalsMonsterCreator::_OnClickColoring.RemoveAll(this);
    UiSignalsMonsterCreator::_OnClickPart.RemoveAll(this);
}

void UiPaintingTools::SetOpen(bool open) {
    isToolsOnened = open;
    tools->Rect().SetSizeDelta({tools->Rect().SizeDelta().x, open ? initialToolsHeight : 0});
    // The slider folds by width, the list by height. With Bucket in hand the slider's width stays
    // 0 even when open.
    brushSize->Rect().SetSizeDelta(
        {open && IsResizableTool(currentTool) ? initialBrushSizeWidth : 0, brushSize->Rect().SizeDelta().y});
}

void UiPaintingTools::Choose(PaintTool tool, const Ref<Node>& button) {
    // Comes before SetOpen, which reads currentTool to decide on the slider.
    currentTool = tool;
    SetOpen(true);
    Panels::MoveHighlight(currentSilueteSelction, button->Get<Image>());
    selectedTool->Child(0)->Get<Image>()->sprite = button->Child(0)->Get<Image>()->sprite;
    UiSignalsMonsterCreator::OnClickTool(tool);
}

}  // namespace zibbo
