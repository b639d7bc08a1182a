#pragma once

#include "monster/rig/painting/APaintMediator.h"

namespace zibbo {

/// The first painting bridge. Taking up the brush or the bucket, and every fill, make the earlier strokes final.
class PaintControllerMediator : public APaintMediator {
protected:
    void OnClickTool(PaintTool tool) override;
    void OnPointerPress(const Ref<PaintSurface>& surface) override;
    Surfaces& CurrentStroke() override { return currentDrow; }
    void FinishStroke() override;

private:
    void MakeStrokesFinal();
    void OverwriteBlackLineLayers() const;

    Surfaces currentDrow;
    bool isBucket = false;
};

}  // namespace zibbo
