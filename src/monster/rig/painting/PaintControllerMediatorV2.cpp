/*
 * Makes each stroke one group in the painting of every surface it touches: the first press opens
 * the group, and `FinishStroke` merges the lines over the paint before closing it.
 */
#include "monster/rig/painting/PaintControllerMediatorV2.h"

#include "monster/rig/painting/PaintLayers.h"

namespace zibbo {

COMPONENT(PaintControllerMediatorV2)

void PaintControllerMediatorV2::OnClickTool(PaintTool tool) {
    const bool erasesWithBrush = tool == PaintTool::Erase && useEraseBrush;
    paintController->tool = erasesWithBrush ? PaintTool::Brush : tool;
    paintController->brushColor = erasesWithBrush ? brushEraseColor : currentColor;
    BucketToleranceToOne();
}

void PaintControllerMediatorV2::OnClickColor(Color color) {
    currentColor = color;
    APaintMediator::OnClickColor(color);
}

void PaintControllerMediatorV2::OnPointerPress(const Ref<PaintSurface>& surface) {
    // A group is opened once for each listed surface, to match the single `EndGroup` in
    // `FinishStroke`.
    if (std::ranges::count(currentPaingList, surface) > 0) return;
    surface->GetPainting().BeginGroup();
    currentPaingList.push_back(surface);
}

void PaintControllerMediatorV2::FinishStroke() {
    for (const Ref<PaintSurface>& surface : currentPaingList) {
        PaintLayers::OverwriteBlackLineLayers(*surface);
        surface->GetPainting().EndGroup();
    }
}

}  // namespace zibbo
