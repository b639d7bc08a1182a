#pragma once

#include "core/Game.h"

namespace zibbo {

/// The loading overlay. It stays up while any step is open; the id of a step is only a label.
struct UiSignalsLoadingScreen {
    SIGNAL(OnChangeProgress, float)
    SIGNAL(OnStarLoad, std::string)

    static inline Signal<std::string> _OnEndLoad;
    static void OnOnEndLoad(const std::string& idLoader) { _OnEndLoad(idLoader); }
};

}  // namespace zibbo
