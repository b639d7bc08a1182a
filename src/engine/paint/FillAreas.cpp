/*
 * Marks the drawing's pixels as line or paper, floods each connected stretch of paper with an id,
 * then spreads the ids over the lines. The order matters: NameAreas needs the marks and
 * ShareOutLines needs the ids. Bounds are measured last, when the areas have grown under their
 * lines.
 */
#include "engine/paint/FillAreas.h"

#include <algorithm>
#include <limits>

#include "engine/paint/LayerBlend.h"

namespace engine {
namespace {

// What a pixel is marked with until it has an area.
constexpr FillAreas::Id LINE = std::numeric_limits<FillAreas::Id>::max();
// Both marks lie above every area id, so `id >= PAPER` catches either, and the largest of four
// neighbours is LINE if one of them is.
constexpr FillAreas::Id PAPER = LINE - 1;

/// Where two lines meet at a sharp angle they cut off a few pale pixels, which no finger could fill.
constexpr std::size_t SMALLEST_AREA = 12;

}  // namespace

// Grey 127 is line and grey 128 is paper. Alpha plays no part.
bool FillAreas::IsLine(Pixel pixel) {
    constexpr Pixel MID_GREY{128, 128, 128, 255};
    return Lightness(pixel) < Lightness(MID_GREY);
}

FillAreas::FillAreas(const TiledImage& art)
    : stride(art.Width() + 2), ids(static_cast<std::size_t>(stride) * (art.Height() + 2), NONE) {
    for (int y = 0; y < art.Height(); ++y) {
        for (int x = 0; x < art.Width(); ++x) {
            const Pixel pixel = art.At(x, y);
            if (pixel.a > 0) ids[Index(x, y)] = IsLine(pixel) ? LINE : PAPER;
        }
    }
    NameAreas();
    ShareOutLines();
    for (int y = 0; y < art.Height(); ++y) {
        for (int x = 0; x < art.Width(); ++x) {
            Id& id = ids[Index(x, y)];
            // A line that no area reached still has its mark here.
            if (id >= PAPER) id = NONE;
            if (id != NONE && !bounds[id].Contains(x, y)) bounds[id] = bounds[id].Union({x, y, x + 1, y + 1});
        }
    }
    // Entry 0 of the bounds stands for NONE, so 256 entries mean ids 0 to 255, which just fit a
    // byte.
    if (bounds.size() <= std::size_t{std::numeric_limits<std::uint8_t>::max()} + 1) {
        narrow.assign(ids.begin(), ids.end());
        ids = std::vector<Id>();  // Freed, where `= {}` would keep its memory.
    }
}

void FillAreas::NameAreas() {
    bounds.resize(1);
    std::vector<int> members;
    for (int start = 0; start < std::ssize(ids) && bounds.size() < PAPER; ++start) {
        if (ids[start] != PAPER) continue;
        const auto area = static_cast<Id>(bounds.size());
        ids[start] = area;
        members.assign(1, start);
        // The list is queue and record in one and grows while it is walked, hence the index
        // instead of iterators.
        for (std::size_t next = 0; next < members.size(); ++next) {
            for (const int step : {-1, 1, -stride, stride}) {
                const int neighbour = members[next] + step;
                if (ids[neighbour] != PAPER) continue;
                ids[neighbour] = area;
                members.push_back(neighbour);
            }
        }
        // A smaller area adds no bounds, so the next one takes over its id.
        if (members.size() >= SMALLEST_AREA) {
            bounds.emplace_back();
            continue;
        }
        for (const int member : members) {
            ids[member] = LINE;
        }
    }
}

void FillAreas::ShareOutLines() {
    std::vector<int> front;
    const auto spreadFrom = [&](int index) {
        for (const int step : {-1, 1, -stride, stride}) {
            if (ids[index + step] != LINE) continue;
            ids[index + step] = ids[index];
            front.push_back(index + step);
        }
    };
    for (int index = 0; index < std::ssize(ids); ++index) {
        // Skipping NONE also skips the rim, whose own neighbours would lie outside the grid.
        if (ids[index] == NONE || ids[index] >= PAPER) continue;
        if (std::max({ids[index - 1], ids[index + 1], ids[index - stride], ids[index + stride]}) == LINE) {
            front.push_back(index);
        }
    }
    // First in, first out makes the areas advance a step at a time, so a line pixel goes to the
    // area fewest steps away.
    for (std::size_t next = 0; next < front.size(); ++next) {
        spreadFrom(front[next]);
    }
}

}  // namespace engine
