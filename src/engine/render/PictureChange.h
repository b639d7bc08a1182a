#pragma once

#include <vector>

#include "engine/render/ChangedArea.h"
#include "engine/render/DrawList.h"

namespace engine {

/// How a frame's picture differs from the last one's, told by comparing their draw lists: whether anything changed at
/// all, where, how far the shape that moved furthest went, and how much of the list, from its start, is as it was.
class PictureChange {
public:
    /// Leading batches of a list, and the square pixels that their triangles cover, overlaps counted twice.
    struct Lead {
        int batches = 0;
        float cover = 0;
    };

    /// Compares `list`, for a picture of `size` pixels, with the list of the last call, which it then keeps in its
    /// place. Batches that cover less than a square of `speck` pixels, such as sparks, do not count as moving: they
    /// come and go too often to follow.
    void Compare(const DrawList& list, glm::ivec2 size, float speck = 0);
    /// The next comparison finds a change, as when the pictures of the textures changed.
    void Forget() { forgotten = true; }

    bool Changed() const { return changed; }
    /// Covers every pixel that a shape which came, went or changed in any way covered before or covers now, so that
    /// drawing the list there, over the last picture, gives the whole new one. All of it after `Forget`.
    const ChangedArea& Area() const { return area; }
    /// In pixels, by the centre of a batch that kept its shapes: a part that swings about its joint hardly moves, one
    /// that flies across the screen does. Shapes that appear, vanish or change their picture do not count, so
    /// particles that come and go do not seem to move.
    float FurthestMove() const { return furthestMove; }
    /// The batches at the start of the list that are the same as in the last one, shapes, pictures and all; none
    /// after `Forget`.
    Lead Unchanged() const { return unchanged; }

private:
    void FindArea(const DrawList& list);

    std::vector<DrawList::Point> lastPoints;
    std::vector<int> lastIndices;
    std::vector<DrawList::Batch> lastBatches;
    bool changed = true;
    bool forgotten = true;
    float furthestMove = 0;
    Lead unchanged;
    ChangedArea area;
};

}  // namespace engine
