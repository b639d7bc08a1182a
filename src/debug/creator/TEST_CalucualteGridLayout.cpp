/*
 * Logs a grid's column count as several divisions of the parent's width, each by a different
 * column width, and ends with the count from ShopView. References left empty are filled from the
 * component's own node at creation.
 */
#include "debug/creator/TEST_CalucualteGridLayout.h"

#include "shop/screen/ShopView.h"

namespace zibbo::test {

COMPONENT(TEST_CalucualteGridLayout)
ACTION(TEST_CalucualteGridLayout, Calcualte)

void TEST_CalucualteGridLayout::OnCreate() {
    gridLayoutGroup = gridLayoutGroup ? gridLayoutGroup : node->Get<GridLayout>();
    rectTransform = rectTransform ? rectTransform : node;
}

int TEST_CalucualteGridLayout::GetNumberOfCollums(const GridLayout& gridLayoutGroup, int ignoreFirsChild) {
    // With one child and one to ignore there is nothing to count, so ShopView is not asked.
    return gridLayoutGroup.node->ChildCount() > ignoreFirsChild
               ? ShopView::GetNumberOfColumns(gridLayoutGroup, ignoreFirsChild)
               : 0;
}

void TEST_CalucualteGridLayout::Calcualte() {
    constexpr std::string_view RULE = "--------------------------";
    const GridLayout& grid = *gridLayoutGroup;
    const float width = rectTransform->Rect().Size().x;
    const auto guess = [width](std::string_view name, float columnWidth) {
        Log::Info("{}: {}", name, width / columnWidth);
        // Logged beside the raw quotient to show the part cut off: 3.8 becomes 3.
        Log::Info("{}Int: {}", name, std::trunc(width / columnWidth));
    };
    const int fewestColumns = grid.constraint == GridLayout::Constraint::FixedColumnCount ? grid.constraintCount : 1;
    const float step = grid.cellSize.x + grid.spacing.x;
    // The last column has no spacing after it. With padding 20, cells of 100, spacing 10 and 3
    // columns: 20 + 330 - 10 = 340.
    const float minWidth = grid.padding.Total().x + step * static_cast<float>(fewestColumns) - grid.spacing.x;

    Log::Info("withCell: {}", step);
    Log::Info("withParent: {}", width);
    guess("result", step);
    Log::Info(RULE);
    guess("minResult", minWidth + grid.spacing.x);
    Log::Info(RULE);
    guess("puroResult", grid.cellSize.x);
    Log::Info("numero de mierdas: {}", GetNumberOfCollums(grid, 1));
}

}  // namespace zibbo::test
