#pragma once

#include <cstdint>
#include <vector>

#include "engine/paint/TiledImage.h"

namespace engine {

/// The areas that a line drawing's black lines enclose. Every pixel of a line belongs to the area nearest to it, so an
/// area's paint runs under its lines and leaves no pale rim.
class FillAreas {
public:
    using Id = std::uint16_t;
    static constexpr Id NONE = 0;

    explicit FillAreas(const TiledImage& art);

    static bool IsLine(Pixel pixel);

    /// `NONE` where the drawing is transparent, or is a black shape that touches no area.
    Id At(int x, int y) const { return narrow.empty() ? ids[Index(x, y)] : narrow[Index(x, y)]; }
    const PixelRect& BoundsOf(Id area) const { return bounds[area]; }

private:
    /// The grid has a rim of one pixel outside the drawing, which spares every test for its edges.
    int Index(int x, int y) const { return (y + 1) * stride + x + 1; }
    void NameAreas();
    void ShareOutLines();

    int stride;
    /// While the areas are worked out, and afterwards when they are too many for a byte to name.
    std::vector<Id> ids;
    /// A byte a pixel for a drawing of up to 255 areas, which is nearly every drawing: the areas of all the parts of a
    /// monster are kept while it is painted.
    std::vector<std::uint8_t> narrow;
    std::vector<PixelRect> bounds;
};

}  // namespace engine
