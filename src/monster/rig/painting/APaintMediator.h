#pragma once

#include "core/Game.h"
#include "engine/paint/PaintController.h"
#include "engine/paint/PaintSurface.h"
#include "monster/rig/painting/BrushPreview.h"
#include "monster/rig/painting/StrokeHistory.h"

namespace zibbo {

/// The bridge from the creator's painting controls to the scene's `PaintController`. It keeps one history of strokes
/// across the surfaces of the category being coloured.
class APaintMediator : public Component {
public:
    bool CanUndo() const { return history.CanUndo(); }
    bool CanRedo() const { return history.CanRedo(); }

protected:
    using Surfaces = std::vector<Ref<PaintSurface>>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnClickTool(PaintTool tool) = 0;
    virtual void OnClickColor(Color color);
    virtual void OnPointerPress(const Ref<PaintSurface>& surface) = 0;
    /// The surfaces that the finger has painted since it came down.
    virtual Surfaces& CurrentStroke() = 0;
    /// Comes once a stroke, and only when it has reached a surface. The stroke is recorded afterwards.
    virtual void FinishStroke() = 0;

    /// Those of the category being coloured that still exist.
    Surfaces PaintingList() const;
    void ClearUndoList();
    void BucketToleranceToOne() const;

    Ref<PaintController> paintController;

    Shared<PaintStatesSettings> statesSettings = std::make_shared<PaintStatesSettings>();
    /// The brush's diameter at the two ends of the slider.
    float minSize = 0.05F;
    float maxSize = 1;
    Ref<BrushPreview> brushPreview;
    /// A second finger within this many seconds shows that the first came to pinch, and its paint is taken back.
    float pinchGrace = 0.3F;
    FIELDS(statesSettings, minSize, maxSize, brushPreview, pinchGrace)

private:
    void OnChangeBrusSize(float value);
    void OnClickDownBrusSize() const;
    void OnClickUpBrusSize() const;
    void OnChangePaintManagerList(const Surfaces& surfaces);
    /// Ends a stroke that is under way, and forgets them all.
    void ResetUndoRedo();
    void PrepareForUndoRedo(const Surfaces& surfaces);
    /// These stop and start listening to the listed surfaces.
    void ResetPaintingList();
    void PreparePaintinList();
    void OnIsZoom(bool isZoom);
    void OnPointerUp();
    void OnUndo();
    void OnRedo();
    void Announce() const;

    Surfaces paintingList;
    StrokeHistory history;
    double strokeStart = 0;
};

}  // namespace zibbo
