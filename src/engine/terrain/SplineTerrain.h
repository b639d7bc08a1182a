#pragma once

#include "engine/physics/Figure.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SplinePoint {
    Vec2 position{0};
    /// From the point towards the previous one and the next. Zero makes a sharp corner.
    Vec2 leftTangent{0};
    Vec2 rightTangent{0};
    FIELDS(position, leftTangent, rightTangent)

    bool operator==(const SplinePoint&) const = default;
};

/// Hills: a closed curve with a flat bottom and no overhangs. Both sprites repeat sideways and bend with the surface.
class SplineTerrain : public Renderer {
public:
    /// The curve as a loop of short straight lines, in the node's units.
    const Figure& Outline() const;
    /// Rises whenever the outline changes.
    int Revision() const;

    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    bool IsCulledByBounds() const override { return true; }

    /// May be changed at any time.
    std::vector<SplinePoint> points;
    /// Repeats from the surface down to the bottom.
    Shared<Sprite> fill;
    /// Runs along the surface, with its pivot on it.
    Shared<Sprite> edge;
    Color color{1, 1, 1, 1};
    FIELDS_WITH(Renderer, points, fill, edge, color)

private:
    void Trace() const;
    /// Hangs up to `rows` rows of the sprite from `lift` above the surface.
    void DrawBand(DrawList& list, const Sprite& sprite, float lift, int rows) const;

    mutable std::vector<SplinePoint> traced;
    mutable Figure outline{Figure::Kind::Loop, {}};
    mutable Rect localBounds;
    mutable int revision = 0;
};

}  // namespace engine
