/*
 * Adds rectangles to a ChangedArea and checks the set that it keeps: few, clear of each other, cut
 * to the picture and together covering all that was added. Reset gives the picture's size and has
 * to come before the first Add.
 */
#include "engine/render/ChangedArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Case {
    const char* what;
    std::vector<PixelRect> added;
    std::vector<PixelRect> expected;
};

TEST(ChangedAreaTest, JoinsRectanglesThatOverlapOrWhereOneDrawsNoMoreThanTwoAndKeepsToThePicture) {
    // Side by side, 100 + 100 pixels equal the joined 20 * 10, so joining costs nothing. The
    // overlapping corners are joined although 900 is more than 100 + 484. A rectangle wholly
    // outside the picture leaves no trace.
    const std::vector<Case> cases{
        {"apart", {{0, 0, 10, 10}, {50, 50, 60, 60}}, {{0, 0, 10, 10}, {50, 50, 60, 60}}},
        {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"one inside another", {{0, 0, 40, 40}, {10, 10, 20, 20}}, {{0, 0, 40, 40}}},
        {"a corner over another's", {{0, 0, 10, 10}, {8, 8, 30, 30}}, {{0, 0, 30, 30}}},
        {"a third joins the two", {{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 0, 25, 10}}, {{0, 0, 30, 10}}},
        {"outside the picture",
         {{-20, -20, 10, 5}, {90, 190, 130, 230}, {300, 0, 310, 10}},
         {{0, 0, 10, 5}, {90, 190, 100, 200}}},
    };
    for (const Case& each : cases) {
        ChangedArea area;
        area.Reset({100, 200});
        for (const PixelRect& rect : each.added) {
            area.Add(rect);
        }
        std::vector<PixelRect> rects(area.Rects().begin(), area.Rects().end());
        const auto order = [](const PixelRect& a, const PixelRect& b) { return a.left < b.left; };
        // The order of the kept rectangles is not promised, so they are compared from left to
        // right.
        std::ranges::sort(rects, order);
        EXPECT_EQ(rects, each.expected) << each.what;
    }
}

TEST(ChangedAreaTest, ManySparksAreCoveredByAFewRectangles) {
    ChangedArea area;
    area.Reset({540, 960});
    std::vector<PixelRect> sparks;
    for (int i = 0; i < 60; ++i) {
        // Scattered but repeatable. The right edge is at most 535 and the bottom at most 955, so
        // no spark is cut by the picture and each must be covered whole.
        sparks.push_back({(i * 97) % 530, (i * 61) % 950, ((i * 97) % 530) + 6, ((i * 61) % 950) + 6});
        area.Add(sparks.back());
    }
    EXPECT_LE(area.Rects().size(), ChangedArea::MOST);
    for (const PixelRect& one : area.Rects()) {
        EXPECT_EQ(
            std::ranges::count_if(area.Rects(), [&](const auto& other) { return !one.Intersection(other).IsEmpty(); }),
            1)
            << "overlaps";
    }
    for (const PixelRect& spark : sparks) {
        EXPECT_TRUE(
            std::ranges::any_of(area.Rects(), [&](const PixelRect& rect) { return rect.Intersection(spark) == spark; }))
            << spark.left << "," << spark.top;
    }
    // Covering everything with the whole picture would pass the checks above, so that is ruled out
    // here.
    EXPECT_LT(area.Share(), 1);
    area.All();
    EXPECT_EQ(area.Share(), 1);
}

}  // namespace
}  // namespace engine
