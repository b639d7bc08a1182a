#pragma once

#include "core/Game.h"
#include "engine/animation/Curve.h"
#include "engine/render/Camera.h"

namespace zibbo {

/// The creators' camera. It glides to a part and back, and lets two fingers or the wheel zoom and pan.
class MonsterCameraController : public Component {
public:
    bool pinchToZoomActive = false;

    /// A second focus on the same part returns to the start view.
    void FocusOnPart(const Ref<Node>& target);
    void ResetCameraPosition();

protected:
    void OnStart() override;
    void OnFrame() override { CameraManualMovement(); }

private:
    void GlideTo(Vec2 position, float size);
    Routine CameraFocus(float finalXValue, float finalYValue, float finalSizeValue);
    void CameraManualMovement();
    /// `spread` is how far the fingers parted; their midpoint went `from` one screen point `to` another.
    void Pinch(float spread, Vec2 from, Vec2 to);

    float focusDuration = 0.5F;
    float targetSize = 3;
    /// These scale the goal of a glide, not its time.
    Curve sizeCurve = Curve::Constant(1);
    Curve xCurve = Curve::Constant(1);
    Curve yCurve = Curve::Constant(1);
    Vec3 focusOffset;
    float xLimit = 2;
    float yTopLimit = 7;
    float yBottomLimit = -5;
    float minSize = 1;
    float maxSize = 5;
    /// The change of size for each screen unit that the fingers part.
    float zoomSlow = 0.01F;
    /// How far one notch of the wheel parts them.
    float wheelSpread = 30;
    FIELDS(focusDuration, targetSize, sizeCurve, xCurve, yCurve, focusOffset, pinchToZoomActive, xLimit, yTopLimit,
           yBottomLimit, minSize, maxSize, zoomSlow, wheelSpread)

    Ref<Node> previousTarget;
    float originalSize = 0;
    Vec3 originalPos;
    bool isFocused = false;
    Ref<Camera> cam;
    float posY = 0;
    bool isUseZoom = false;
};

}  // namespace zibbo
