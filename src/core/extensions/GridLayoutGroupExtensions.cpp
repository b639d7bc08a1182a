/*
 * Derives a grid's columns and rows from its child count and constraint; only the flexible case
 * reads child positions.
 */
#include "core/extensions/GridLayoutGroupExtensions.h"

namespace zibbo {

namespace {

// Divides and rounds up, so a partly filled line counts: 7 children at 3 per line give (7 + 2) / 3
// = 3.
int getAnotherAxisCount(int totalCount, int axisCount) {
    return (totalCount + axisCount - 1) / axisCount;
}

/// The first row ends at the first child that is not to the right of the one before.
glm::ivec2 flexibleSize(const Node& grid) {
    const auto x = [&grid](int index) { return grid.Child(index)->Rect().AnchoredPosition().x; };
    int columns = 1;
    // Children at x 0, 100, 200, 0 stop the loop at index 3, which gives 3 columns.
    while (columns < grid.ChildCount() && x(columns) > x(columns - 1)) {
        ++columns;
    }
    return {columns, getAnotherAxisCount(grid.ChildCount(), columns)};
}

}  // namespace

glm::ivec2 GridLayoutGroupExtensions::Size(const GridLayout& grid) {
    const int count = grid.node->ChildCount();
    if (count == 0) {
        return {0, 0};
    }
    // A count below 1 is taken as 1, which also keeps the divisor above zero.
    const int fixed = std::max(grid.constraintCount, 1);
    switch (grid.constraint) {
        case GridLayout::Constraint::FixedColumnCount: return {fixed, getAnotherAxisCount(count, fixed)};
        case GridLayout::Constraint::FixedRowCount: return {getAnotherAxisCount(count, fixed), fixed};
        case GridLayout::Constraint::Flexible: return flexibleSize(*grid.node);
    }
    throw std::out_of_range(fmt::format("Unexpected constraint: {0}", EnumName(grid.constraint)));
}

}  // namespace zibbo
