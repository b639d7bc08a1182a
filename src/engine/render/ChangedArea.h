#pragma once

#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

/// The pixels of a picture that may differ from the last one's, as a few rectangles that do not overlap. A frame that
/// changed little is drawn only inside them, over a copy of the last picture, so a breathing monster costs its own
/// pixels and not the whole room's.
class ChangedArea {
public:
    /// More rectangles than this are merged, those first whose union wastes the fewest pixels.
    static constexpr int MOST = 12;

    /// The pixels that a shape from `low` to `high` may touch: those that hold its corners and what is between.
    static PixelRect Covering(Vec2 low, Vec2 high);

    /// Nothing changed, in a picture of this size.
    void Reset(glm::ivec2 pictureSize);
    void All() { rects.assign(1, picture); }
    /// Pixels (fractions rounded outwards) that a shape covered before or covers now, within its clip.
    void Add(const PixelRect& clip, Vec2 low, Vec2 high);
    void Add(PixelRect area);

    std::span<const PixelRect> Rects() const { return rects; }
    bool IsEmpty() const { return rects.empty(); }
    /// The share of the picture covered.
    float Share() const;

private:
    void MergeCheapestPair();

    PixelRect picture;
    std::vector<PixelRect> rects;
};

}  // namespace engine
