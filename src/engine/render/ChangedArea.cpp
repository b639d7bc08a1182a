#include "engine/render/ChangedArea.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

long long AreaOf(const PixelRect& rect) {
    return static_cast<long long>(rect.Width()) * rect.Height();
}

/// Whether one rectangle around both takes no more drawing than the two, as when they touch, or they overlap at all:
/// what is kept is copied into all of them before any is drawn again, so none may be drawn over twice.
bool WorthJoining(const PixelRect& a, const PixelRect& b) {
    return !a.Intersection(b).IsEmpty() || AreaOf(a.Union(b)) <= AreaOf(a) + AreaOf(b);
}

}  // namespace

void ChangedArea::Reset(glm::ivec2 pictureSize) {
    picture = {0, 0, pictureSize.x, pictureSize.y};
    rects.clear();
}

PixelRect ChangedArea::Covering(Vec2 low, Vec2 high) {
    // A pixel is drawn when its centre is inside a shape, so the pixels that hold the corners are enough.
    return {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
            static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y))};
}

void ChangedArea::Add(const PixelRect& clip, Vec2 low, Vec2 high) {
    Add(Covering(low, high).Intersection(clip));
}

void ChangedArea::Add(PixelRect area) {
    area = area.Intersection(picture);
    if (area.IsEmpty()) return;
    // Its neighbours join it, and the grown rectangle may be worth joining to more.
    for (std::size_t i = 0; i < rects.size();) {
        if (WorthJoining(rects[i], area)) {
            area = area.Union(rects[i]);
            rects[i] = rects.back();
            rects.pop_back();
            i = 0;
        } else {
            ++i;
        }
    }
    rects.push_back(area);
    if (rects.size() > MOST) MergeCheapestPair();
}

void ChangedArea::MergeCheapestPair() {
    std::size_t first = 0, second = 1;
    long long leastWaste = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const long long waste = AreaOf(rects[i].Union(rects[j])) - AreaOf(rects[i]) - AreaOf(rects[j]);
            if (waste < leastWaste) {
                leastWaste = waste;
                first = i;
                second = j;
            }
        }
    }
    const PixelRect merged = rects[first].Union(rects[second]);
    // Whatever the merged one overlaps joins it in `Add`.
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(first));
    Add(merged);
}

float ChangedArea::Share() const {
    long long covered = 0;
    for (const PixelRect& rect : rects) {
        covered += AreaOf(rect);
    }
    return AreaOf(picture) > 0 ? static_cast<float>(covered) / static_cast<float>(AreaOf(picture)) : 0;
}

}  // namespace engine
