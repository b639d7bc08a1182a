/*
 * Keeps a shared list of the enabled cameras and converts points between screen, viewport and
 * world. `OnEnable` and `OnDisable` maintain the list, and `Main` picks from the sorted copy that
 * `All` makes of it. One matrix serves both directions, by way of its inverse, and viewport points
 * pass through screen points.
 */
#include "engine/render/Camera.h"

namespace engine {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

COMPONENT(Camera)

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

std::vector<Camera*> Camera::All() {
    // A copy is sorted, so a caller may enable or disable cameras while it walks the result. Equal
    // depths are ordered by reference.
    std::vector<Camera*> cameras = enabledCameras;
    std::ranges::sort(cameras, {}, [](Camera* camera) { return std::pair(camera->depth, Ref<Camera>(camera)); });
    return cameras;
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*> cameras = All();
    // What is created before the scene's camera may already ask for it.
    if (cameras.empty()) {
        const std::vector<Ref<Camera>> waking = Scenes::FindAll<Camera>();
        const auto first = std::ranges::find_if(waking, &Camera::IsEnabled);
        return first == waking.end() ? Ref<Camera>() : *first;
    }
    const auto tagged =
        std::ranges::find_if(cameras, [](Camera* camera) { return camera->node->HasTag("MainCamera"); });
    return tagged == cameras.end() ? cameras.front() : *tagged;
}

float Camera::Aspect() const {
    return PixelWidth() / PixelHeight();
}

float Camera::PixelWidth() const {
    return Screen::Width();
}

float Camera::PixelHeight() const {
    return Screen::Height();
}

// Read from right to left: the screen's centre goes to the origin, then the view is scaled, turned
// and moved to the node. With size 5 and a height of 1000 the scale is 0.01, so the top edge lies
// 500 * 0.01 = 5 units from the centre.
Affine Camera::ScreenToWorldMatrix() const {
    return Affine::Translation(node->Position()) * Affine::Rotation(node->Angle()) *
           Affine::Scaling(Vec2(2 * size / PixelHeight())) * Affine::Translation(-Screen::Size() / 2.0F);
}

Affine Camera::WorldToScreenMatrix() const {
    return ScreenToWorldMatrix().Inverse();
}

Rect Camera::VisibleArea() const {
    return ScreenToWorldMatrix().Apply(Rect{0, 0, PixelWidth(), PixelHeight()});
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return {ScreenToWorldMatrix().Apply(Vec2(point)), node->Position().z + point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return {WorldToScreenMatrix().Apply(Vec2(point)), point.z - node->Position().z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return ScreenToWorld(point * Vec3(Screen::Size(), 1));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    return WorldToScreen(point) / Vec3(Screen::Size(), 1);
}

}  // namespace engine
