/*
 * Compares a frame's draw list with a kept copy of the previous one. Compare first counts the
 * leading batches that are identical, then decides whether anything changed, lets FindArea collect
 * the changed pixels, measures how far batches moved, and finally replaces the copy. FindArea
 * pairs up batches in order, and CompareShapes narrows each pair down to the triangles that
 * differ. Each of these steps reads the old list, so the copy must be replaced last.
 */
#include "engine/render/PictureChange.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// How many batches a frame may add or lose in one place and still have the rest matched with the last frame's.
constexpr std::size_t LOOK_AHEAD = 8;

// Exact comparison without tolerance: the smallest difference in place, texture coordinate or
// colour counts as a change.
bool SamePoint(const DrawList::Point& a, const DrawList::Point& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

/// Whether the batches draw with the same picture, at the same size, within the same clip.
bool SameSurface(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture == b.texture && a.level == b.level && a.clip == b.clip;
}

// Leaves out where the points and indices start, so a batch still matches after others before it
// grew or shrank.
bool SameKind(const DrawList::Batch& a, const DrawList::Batch& b) {
    return SameSurface(a, b) && a.pointCount == b.pointCount && a.indexCount == b.indexCount;
}

/// In square pixels, the area that the batch's triangles cover, with overlaps counted twice.
float Cover(std::span<const DrawList::Point> points, std::span<const int> order) {
    float sum = 0;
    for (std::size_t corner = 0; corner + 2 < order.size(); corner += 3) {
        const Vec2 a = points[order[corner]].position;
        const Vec2 b = points[order[corner + 1]].position - a;
        const Vec2 c = points[order[corner + 2]].position - a;
        // Half the cross product of two sides; abs makes the winding irrelevant. Sides (4, 0) and
        // (0, 3) give 6.
        sum += std::abs(b.x * c.y - b.y * c.x) / 2;
    }
    return sum;
}

// The plain average of the points, not weighted by area. It needs at least one point, or it
// divides by zero.
Vec2 Centre(std::span<const DrawList::Point> points) {
    Vec2 sum(0);
    for (const DrawList::Point& point : points) {
        sum += point.position;
    }
    return sum / static_cast<float>(points.size());
}

/// Whether the batch draws the same shapes with the same picture as `before` did in the last list.
bool SameBatch(const DrawList& list, const DrawList::Batch& before, std::span<const DrawList::Point> pointsBefore,
               std::span<const int> indicesBefore, int index) {
    const DrawList::Batch& now = list.Batches()[index];
    // The counts and starts are checked first, so points are compared one by one only when the
    // batches take up the same place in both lists.
    return SameKind(now, before) && now.firstPoint == before.firstPoint && now.firstIndex == before.firstIndex &&
           std::ranges::equal(list.Points().subspan(now.firstPoint, now.pointCount),
                              pointsBefore.subspan(before.firstPoint, before.pointCount), SamePoint) &&
           std::ranges::equal(list.Indices().subspan(now.firstIndex, now.indexCount),
                              indicesBefore.subspan(before.firstIndex, before.indexCount));
}

/// Where a batch's triangles lie, within its clip.
class Shapes {
public:
    // Indices count from the batch's first point, so the points are cut to the batch as well.
    // These are views and not copies: the lists must outlive this object.
    Shapes(std::span<const DrawList::Point> points, std::span<const int> indices, const DrawList::Batch& batch)
        : clip(batch.clip),
          points(points.subspan(batch.firstPoint, batch.pointCount)),
          order(indices.subspan(batch.firstIndex, batch.indexCount)) {}

    int Triangles() const { return static_cast<int>(order.size() / 3); }
    const DrawList::Point& Corner(int triangle, int corner) const { return points[order[(triangle * 3) + corner]]; }

    // Corners are compared in order, so the same triangle that starts at another corner counts as
    // different.
    bool SameTriangle(int triangle, const Shapes& other) const {
        return SamePoint(Corner(triangle, 0), other.Corner(triangle, 0)) &&
               SamePoint(Corner(triangle, 1), other.Corner(triangle, 1)) &&
               SamePoint(Corner(triangle, 2), other.Corner(triangle, 2));
    }

    void AddTriangle(int triangle, ChangedArea& area) const {
        const Vec2 a = Corner(triangle, 0).position, b = Corner(triangle, 1).position, c = Corner(triangle, 2).position;
        area.Add(clip, glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
    }

    // Adds a single box around all triangles from `fromTriangle` on, which may also take in
    // unchanged pixels between them.
    void AddAll(ChangedArea& area, int fromTriangle = 0) const {
        // Without triangles the box would stay inside out, with its low corner above its high one.
        if (fromTriangle >= Triangles()) return;
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const int index : order.subspan(static_cast<std::size_t>(fromTriangle) * 3)) {
            low = glm::min(low, points[index].position);
            high = glm::max(high, points[index].position);
        }
        area.Add(clip, low, high);
    }

private:
    PixelRect clip;
    std::span<const DrawList::Point> points;
    std::span<const int> order;
};

void CompareShapes(const Shapes& now, const Shapes& before, ChangedArea& area) {
    // Particles come and go, so a batch of the same picture is compared shape by shape.
    const int common = std::min(now.Triangles(), before.Triangles());
    for (int triangle = 0; triangle < common; ++triangle) {
        if (now.SameTriangle(triangle, before)) continue;
        // Both places count: the new one has to be drawn, and the old one has to be cleared of
        // what was there.
        now.AddTriangle(triangle, area);
        before.AddTriangle(triangle, area);
    }
    // Beyond the common count at most one side has triangles, and the other call returns at once.
    // With 12 now and 10 before, triangles 10 and 11 are added.
    now.AddAll(area, common);
    before.AddAll(area, common);
}

}  // namespace

void PictureChange::FindArea(const DrawList& list) {
    const std::span batches = list.Batches();
    const auto now = [&](std::size_t i) { return Shapes(list.Points(), list.Indices(), batches[i]); };
    const auto before = [&](std::size_t i) { return Shapes(lastPoints, lastIndices, lastBatches[i]); };
    const auto alike = [&](std::size_t i, std::size_t j) { return SameSurface(batches[i], lastBatches[j]); };
    // Batches are matched in order, so that one that comes or goes costs its own pixels and not those of all the
    // batches after it.
    std::size_t i = 0, j = 0;
    while (i < batches.size() && j < lastBatches.size()) {
        if (alike(i, j)) {
            CompareShapes(now(i++), before(j++), area);
            continue;
        }
        // Finds the fewest new batches to step over until one matches old batch j, and the fewest
        // old ones until one matches new batch i. If the last list was A, B and this one is X, A,
        // B, `added` stops at 1: X costs its own pixels, and then A meets A.
        std::size_t added = 1, removed = 1;
        while (added <= LOOK_AHEAD && i + added < batches.size() && !alike(i + added, j))
            ++added;
        while (removed <= LOOK_AHEAD && j + removed < lastBatches.size() && !alike(i, j + removed))
            ++removed;
        // A search may also have stopped at the end of the list or past the look-ahead, which is
        // no match.
        const bool wasAdded = i + added < batches.size() && added <= LOOK_AHEAD;
        const bool wasRemoved = j + removed < lastBatches.size() && removed <= LOOK_AHEAD;
        // The shorter step wins, and a tie counts as added.
        if (wasAdded && (!wasRemoved || added <= removed)) {
            for (; added > 0; --added)
                now(i++).AddAll(area);
        } else if (wasRemoved) {
            for (; removed > 0; --removed)
                before(j++).AddAll(area);
        } else {
            // Neither side finds a partner within reach, so one batch is taken to have replaced
            // the other.
            now(i++).AddAll(area);
            before(j++).AddAll(area);
        }
    }
    // Whatever remains in either list has no partner left, so all of it counts as changed.
    for (; i < batches.size(); ++i)
        now(i).AddAll(area);
    for (; j < lastBatches.size(); ++j)
        before(j).AddAll(area);
}

void PictureChange::Compare(const DrawList& list, glm::ivec2 size, float speck) {
    const std::span points = list.Points();
    const std::span indices = list.Indices();
    const std::span batches = list.Batches();
    unchanged = {};
    // Stops at the first batch that differs, even if later ones are the same. After Forget it does
    // not start, which leaves the count and the cover at zero.
    while (!forgotten && unchanged.batches < static_cast<int>(std::min(batches.size(), lastBatches.size())) &&
           SameBatch(list, lastBatches[unchanged.batches], lastPoints, lastIndices, unchanged.batches)) {
        const DrawList::Batch& batch = batches[unchanged.batches++];
        unchanged.cover += Cover(points.subspan(batch.firstPoint, batch.pointCount),
                                 indices.subspan(batch.firstIndex, batch.indexCount));
    }
    changed = forgotten || !std::ranges::equal(points, lastPoints, SamePoint) ||
              !std::ranges::equal(indices, lastIndices) || !std::ranges::equal(batches, lastBatches, SameKind);
    area.Reset(size);
    if (forgotten) {
        area.All();
    } else if (changed) {
        FindArea(list);
    }
    // Cleared only here, because the lead, the change flag and the area above all depend on it.
    forgotten = false;
    furthestMove = 0;
    for (std::size_t i = 0; changed && i < std::min(batches.size(), lastBatches.size()); ++i) {
        const DrawList::Batch& now = batches[i];
        const DrawList::Batch& before = lastBatches[i];
        // Batches are paired by number here, not matched as in FindArea, so a pair that differs in
        // kind says nothing about movement. The check for points also protects Centre from
        // dividing by zero.
        if (!SameKind(now, before) || now.pointCount == 0) continue;
        const std::span shapes = points.subspan(now.firstPoint, now.pointCount);
        // With a speck of 4, batches that cover less than 16 square pixels are passed over; with
        // 0, none are.
        if (Cover(shapes, indices.subspan(now.firstIndex, now.indexCount)) < speck * speck) continue;
        const Vec2 centre = Centre(shapes);
        const Vec2 centreBefore = Centre(std::span(lastPoints).subspan(before.firstPoint, before.pointCount));
        furthestMove = std::max(furthestMove, glm::distance(centre, centreBefore));
    }
    lastPoints.assign(points.begin(), points.end());
    lastIndices.assign(indices.begin(), indices.end());
    lastBatches.assign(batches.begin(), batches.end());
}

}  // namespace engine
