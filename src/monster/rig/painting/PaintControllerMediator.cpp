/*
 * Passes the tool to the controller and gathers pressed surfaces by name. Taking up a tool other
 * than the eraser, or ending a bucket stroke, merges the line art into the paint and clears the
 * history.
 */
#include "monster/rig/painting/PaintControllerMediator.h"

#include "monster/rig/painting/PaintLayers.h"

namespace zibbo {

COMPONENT(PaintControllerMediator)

void PaintControllerMediator::OnClickTool(PaintTool tool) {
    paintController->tool = tool;
    if (tool == PaintTool::Erase) return;
    isBucket = tool == PaintTool::Bucket;
    MakeStrokesFinal();
}

void PaintControllerMediator::OnPointerPress(const Ref<PaintSurface>& surface) {
    StrokeHistory::AddByName(currentDrow, surface);
}

void PaintControllerMediator::FinishStroke() {
    // The base records the stroke after this, so the fill becomes the first step of the cleared
    // history.
    if (isBucket) MakeStrokesFinal();
}

void PaintControllerMediator::MakeStrokesFinal() {
    OverwriteBlackLineLayers();
    ClearUndoList();
}

void PaintControllerMediator::OverwriteBlackLineLayers() const {
    for (const Ref<PaintSurface>& surface : PaintingList()) {
        Painting& painting = surface->GetPainting();
        const int lines = painting.AddLayer("Bucket", painting.LayerSource(PaintLayers::LINE_ART));
        painting.SetLayerBlend(lines, LayerBlend::DarkerColor);
        // The copied lines go to 1, which pushes the paint to 2, the layer made active for the
        // merge.
        painting.MoveLayer(lines, PaintLayers::TO_PAINT);
        painting.SetActiveLayer(PaintLayers::TO_PAINT + 1);
        painting.MergeLayers();
    }
    BucketToleranceToOne();
}

}  // namespace zibbo
