#pragma once

#include "monster/creator/painting/UiHistoryButton.h"

namespace zibbo {

/// Paints a stroke again that was taken back.
class UiRedoButton : public UiHistoryButton {
public:
    UiRedoButton();
};

}  // namespace zibbo
