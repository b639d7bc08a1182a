#pragma once

#include "monster/rig/painting/APaintMediator.h"

namespace zibbo {

/// The creator's painting bridge. Every stroke, with the lines put back over it, is one step that can be undone.
class PaintControllerMediatorV2 : public APaintMediator {
protected:
    void OnClickTool(PaintTool tool) override;
    void OnClickColor(Color color) override;
    void OnPointerPress(const Ref<PaintSurface>& surface) override;
    Surfaces& CurrentStroke() override { return currentPaingList; }
    void FinishStroke() override;

private:
    /// The eraser is a brush of `brushEraseColor`.
    bool useEraseBrush = true;
    Color brushEraseColor{1, 1, 1, 1};
    Color currentColor{1, 1, 1, 1};
    FIELDS_WITH(APaintMediator, useEraseBrush, brushEraseColor, currentColor)

    Surfaces currentPaingList;
};

}  // namespace zibbo
