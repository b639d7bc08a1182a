/*
 * Places items in equal cells, row by row. PreferredSize and Arrange both take their columns and
 * rows from Cells, so the size asked for and the placement follow the same rule.
 */
#include "engine/ui/GridLayout.h"

namespace engine {

COMPONENT(GridLayout)

glm::ivec2 GridLayout::Cells(int count) const {
    // Division rounded up: 7 items in lines of 3 give 9 / 3 = 3 lines.
    const auto linesOf = [count](int length) { return (count + length - 1) / length; };
    int columns = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedRowCount) {
        // The constraint counts rows here: 7 items in 2 rows need 4 columns.
        columns = linesOf(columns);
    } else if (constraint == Constraint::Flexible) {
        constexpr float SLACK = 0.01F;
        // The last cell has no spacing after it, so one spacing is added to the room: 320 wide,
        // with cells of 100 and spacing 10, gives 330.01 / 110, hence 3 columns. The slack keeps
        // rounding errors from losing one.
        columns = FloorToInt((Room(X) + spacing.x + SLACK) / std::max(cellSize.x + spacing.x, 1.0F));
    }
    // At least one column, even without items, keeps the divisions here and in Arrange off zero.
    columns = std::max(std::min(columns, count), 1);
    return {columns, linesOf(columns)};
}

float GridLayout::Extent(int axis, int cells) const {
    return std::max(static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.0F);
}

float GridLayout::PreferredSize(int axis) {
    return Extent(axis, Cells(static_cast<int>(Items().size()))[axis]) + padding.Total()[axis];
}

void GridLayout::Arrange(int axis) {
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const glm::ivec2 cells = Cells(count);
    const float start = AlignedStart(axis, Extent(axis, cells[axis]));
    for (int i = 0; i < count; ++i) {
        const Vec2 cell = glm::ivec2(i % cells.x, i / cells.x);
        items[i]->Place(axis, start + cell[axis] * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace engine
