#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A band with smooth edges along a path. Its width (world units) and colour change from its start to its end.
class RibbonRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    /// Stretched along the band, if there is one.
    Shared<Sprite> sprite;
    /// When positive, the sprite is instead stamped along the path at this distance: a dotted line.
    float spacing = 0;
    Blend blend = Blend::Normal;
    FIELDS_WITH(Renderer, startWidth, endWidth, startColor, endColor, sprite, spacing, blend)

    void Draw(DrawList& list) override;
    Rect Bounds() const override;

protected:
    /// In world coordinates. A path that ends where it began is closed.
    virtual std::vector<Vec2> Path() const = 0;

private:
    void DrawBand(DrawList& list, std::span<const Vec2> path, float length) const;
    void DrawStamps(DrawList& list, std::span<const Vec2> path, float length) const;
};

/// A line through a list of points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points;
    bool loop = false;
    /// Otherwise the points are relative to the node.
    bool useWorldSpace = true;
    FIELDS_WITH(RibbonRenderer, points, loop, useWorldSpace)

protected:
    std::vector<Vec2> Path() const override;
};

}  // namespace engine
