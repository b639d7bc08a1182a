#pragma once

#include "monster/creator/painting/UiHistoryButton.h"

namespace zibbo {

/// Takes back the last stroke.
class UiUndoButton : public UiHistoryButton {
public:
    UiUndoButton();
};

}  // namespace zibbo
