#include "engine/render/PictureChange.h"

#include <algorithm>

namespace engine {
namespace {

bool SamePoint(const DrawList::Point& a, const DrawList::Point& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

bool SameKind(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture == b.texture && a.level == b.level && a.clip == b.clip && a.pointCount == b.pointCount &&
           a.indexCount == b.indexCount;
}

/// In square pixels, the area that the batch's triangles cover, with overlaps counted twice.
float Cover(std::span<const DrawList::Point> points, std::span<const int> order) {
    float sum = 0;
    for (std::size_t corner = 0; corner + 2 < order.size(); corner += 3) {
        const Vec2 a = points[order[corner]].position;
        const Vec2 b = points[order[corner + 1]].position - a;
        const Vec2 c = points[order[corner + 2]].position - a;
        sum += std::abs(b.x * c.y - b.y * c.x) / 2;
    }
    return sum;
}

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
    return SameKind(now, before) && now.firstPoint == before.firstPoint && now.firstIndex == before.firstIndex &&
           std::ranges::equal(list.Points().subspan(now.firstPoint, now.pointCount),
                              pointsBefore.subspan(before.firstPoint, before.pointCount), SamePoint) &&
           std::ranges::equal(list.Indices().subspan(now.firstIndex, now.indexCount),
                              indicesBefore.subspan(before.firstIndex, before.indexCount));
}

}  // namespace

void PictureChange::Compare(const DrawList& list, float speck) {
    const std::span points = list.Points();
    const std::span indices = list.Indices();
    const std::span batches = list.Batches();
    unchanged = {};
    while (!forgotten && unchanged.batches < static_cast<int>(std::min(batches.size(), lastBatches.size())) &&
           SameBatch(list, lastBatches[unchanged.batches], lastPoints, lastIndices, unchanged.batches)) {
        const DrawList::Batch& batch = batches[unchanged.batches++];
        unchanged.cover += Cover(points.subspan(batch.firstPoint, batch.pointCount),
                                 indices.subspan(batch.firstIndex, batch.indexCount));
    }
    changed = forgotten || !std::ranges::equal(points, lastPoints, SamePoint) ||
              !std::ranges::equal(indices, lastIndices) || !std::ranges::equal(batches, lastBatches, SameKind);
    forgotten = false;
    furthestMove = 0;
    for (std::size_t i = 0; changed && i < std::min(batches.size(), lastBatches.size()); ++i) {
        const DrawList::Batch& now = batches[i];
        const DrawList::Batch& before = lastBatches[i];
        if (!SameKind(now, before) || now.pointCount == 0) continue;
        const std::span shapes = points.subspan(now.firstPoint, now.pointCount);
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
