#include "engine/paint/PaintController.h"

#include "engine/input/Input.h"
#include "engine/paint/PaintSurface.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

/// How far along its old heading a curve's control point lies, as a share of the way to go.
constexpr float CURVE_LEAD = 1.0F / 3;
/// A sharper turn than this is meant, and stays a corner.
constexpr float SHARPEST_CURVE_DEGREES = 80;
constexpr float DEGREES_A_SEGMENT = 12;

}  // namespace

ASSET(PaintStatesSettings)
COMPONENT(PaintController)

Ref<PaintController> PaintController::Current() {
    const std::vector<Ref<PaintController>> all = Scenes::FindAll<PaintController>();
    const auto found = std::ranges::find_if(all, &PaintController::IsEnabled);
    return found == all.end() ? Ref<PaintController>() : *found;
}

void PaintController::OnDisable() {
    Finish();
}

void PaintController::OnLateFrame() {
    const std::vector<Touch>& touches = Input::Touches();
    const Ref<Camera> camera = Camera::Main();
    // A second finger is a pinch, and the one that stays down after it must not draw.
    if (touches.size() != 1 || !camera) {
        Finish();
        if (tool == PaintTool::Bucket) PrepareOneSurfaceToFill();
        return;
    }
    const Touch touch = touches.front();
    const bool isFirst = touch.phase == TouchPhase::Began;
    if (isFirst) {
        Finish();
        if (!EventSystem::IsOverUi(touch.position)) finger = touch.finger;
    }
    if (finger != touch.finger) return;
    Continue(camera->ScreenToWorld(touch.position), isFirst);
    if (touch.phase == TouchPhase::Ended) Finish();
}

void PaintController::PrepareOneSurfaceToFill() {
    for (const Ref<PaintSurface>& surface : PaintSurface::All()) {
        if (surface->painting && !surface->painting->IsPreparedToFill()) return surface->painting->PrepareToFill();
    }
}

void PaintController::Continue(Vec2 worldPoint, bool isFirst) {
    std::vector<Vec2> path;
    if (isFirst) {
        path = {worldPoint, worldPoint};
        heading = {0, 0};
    } else if (tool != PaintTool::Bucket && worldPoint != lastPoint) {
        path = CurveTo(worldPoint);
    }
    lastPoint = worldPoint;

    // Over a copy, since a listener may make or destroy surfaces.
    for (const Ref<PaintSurface>& surface : std::vector(PaintSurface::All())) {
        if (!surface || !surface->TakesInput()) continue;
        const bool drew = surface->Apply(*this, path);
        if (drew && !std::exchange(surface->painted, true)) reached.push_back(surface);
        if (surface->painted) surface->onPress();
        if (drew && surface) surface->onDraw();
    }
}

std::vector<Vec2> PaintController::CurveTo(Vec2 worldPoint) {
    const Vec2 way = worldPoint - lastPoint;
    const float turn = std::abs(DeltaAngle(AngleOf(heading), AngleOf(way)));
    if (heading == Vec2(0) || turn > SHARPEST_CURVE_DEGREES) {
        heading = Normalized(way);
        return {lastPoint, worldPoint};
    }
    const Vec2 control = lastPoint + heading * glm::length(way) * CURVE_LEAD;
    heading = Normalized(worldPoint - control);
    const int segments = 1 + FloorToInt(turn / DEGREES_A_SEGMENT);
    std::vector<Vec2> curve;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        curve.push_back(Lerp(Lerp(lastPoint, control, t), Lerp(control, worldPoint, t), t));
    }
    return curve;
}

void PaintController::Finish() {
    finger.reset();
    std::vector<Ref<PaintSurface>> surfaces = std::exchange(reached, {});
    std::erase_if(surfaces, [](const Ref<PaintSurface>& surface) { return !surface || !surface->painted; });
    // The stroke is over on all of them before any listener hears of it.
    for (const Ref<PaintSurface>& surface : surfaces) {
        surface->painting->EndStroke();
        surface->painted = false;
    }
    for (const Ref<PaintSurface>& surface : surfaces) {
        if (surface) surface->Guarded([&] { surface->onRelease(); });
    }
}

}  // namespace engine
