#pragma once

#include "core/Game.h"
#include "engine/ui/GridLayout.h"

namespace zibbo::test {

/// Logs several ways of guessing how many columns a grid has, and then counts them. Child 0 is the grid's template.
class TEST_CalucualteGridLayout : public Component {
public:
    void Calcualte();
    static int GetNumberOfCollums(const GridLayout& gridLayoutGroup, int ignoreFirsChild);

protected:
    void OnCreate() override;

private:
    Ref<GridLayout> gridLayoutGroup;
    Ref<Node> rectTransform;
    FIELDS(gridLayoutGroup, rectTransform)
};

}  // namespace zibbo::test
