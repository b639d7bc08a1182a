#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

/// An orthographic view of the world that fills the screen, centred on its node. Screen points are in the screen's
/// units and viewport points in fractions of it, both from the bottom left; their z is the distance from the camera.
class Camera : public Component {
public:
    /// The enabled camera tagged "MainCamera", or else the first that is drawn; empty when none is enabled.
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order.
    static std::vector<Camera*> All();

    /// Width over height.
    float Aspect() const;
    float PixelWidth() const;
    float PixelHeight() const;
    /// The upright box around what it sees.
    Rect VisibleArea() const;
    Affine WorldToScreenMatrix() const;

    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec2 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0)); }
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen(Vec3(point, 0)); }
    Vec2 ViewportToWorld(Vec2 point) const { return ViewportToWorld(Vec3(point, 0)); }
    Vec2 WorldToViewport(Vec2 point) const { return WorldToViewport(Vec3(point, 0)); }

    /// Half the height that it sees, in world units.
    float size = 5;
    Color background{0, 0, 0, 1};
    /// A camera of greater depth is drawn later.
    int depth = 0;
    FIELDS(size, background, depth)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Affine ScreenToWorldMatrix() const;
};

}  // namespace engine
