#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// How a frame's picture differs from the last one's, told by comparing their draw lists: whether anything changed at
/// all, and how far the shape that moved furthest went.
class PictureChange {
public:
    /// Compares `list` with the list of the last call, which it then keeps in its place. Batches that cover less
    /// than a square of `speck` pixels, such as sparks, do not count as moving: they come and go too often to follow.
    void Compare(const DrawList& list, float speck = 0);
    /// The next comparison finds a change, as when the pictures of the textures changed.
    void Forget() { forgotten = true; }

    bool Changed() const { return changed; }
    /// In pixels, by the centre of a batch that kept its shapes: a part that swings about its joint hardly moves, one
    /// that flies across the screen does. Shapes that appear, vanish or change their picture do not count, so
    /// particles that come and go do not seem to move.
    float FurthestMove() const { return furthestMove; }

private:
    std::vector<DrawList::Point> lastPoints;
    std::vector<int> lastIndices;
    std::vector<DrawList::Batch> lastBatches;
    bool changed = true;
    bool forgotten = true;
    float furthestMove = 0;
};

}  // namespace engine
