#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Sets children in equal cells, row by row from the top left.
class GridLayout : public Layout {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float PreferredSize(int axis) override;

private:
    void Arrange(int axis) override;
    /// The columns and rows that so many children take up.
    glm::ivec2 Cells(int count) const;
    float Extent(int axis, int cells) const;

    FIELDS_WITH(Layout, cellSize, spacing, constraint, constraintCount)
};

}  // namespace engine
