#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/paint/PaintTool.h"

namespace engine {

class PaintSurface;

/// How much can be undone.
class PaintStatesSettings : public Asset {
public:
    int maxActionsCount = 20;
    FIELDS(maxActionsCount)
};

/// The tool in the child's hand, one to a scene. It turns a finger into strokes on every enabled `PaintSurface`, late
/// in the frame, so that any `OnFrame` may still choose which those are.
class PaintController : public Component {
public:
    /// The enabled one, or empty.
    static Ref<PaintController> Current();

    PaintTool tool = PaintTool::Brush;
    Color brushColor{1, 1, 1, 1};
    /// The brush's and the eraser's diameter, in world units.
    float brushSize = 0.3f;
    /// Bounds each surface's history; without it, 20 steps.
    Shared<PaintStatesSettings> statesSettings;
    FIELDS(tool, brushColor, brushSize, statesSettings)

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Continue(Vec2 worldPoint, bool isFirst);
    void Finish();
    static void PrepareOneSurfaceToFill();
    /// A curve from the last point that leaves it the way the stroke was going, so fast strokes have no corners.
    std::vector<Vec2> CurveTo(Vec2 worldPoint);

    std::optional<int> finger;
    Vec2 lastPoint{0};
    Vec2 heading{0};
    std::vector<Ref<PaintSurface>> reached;
};

}  // namespace engine
