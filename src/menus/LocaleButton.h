#pragma once

#include "core/Game.h"

namespace zibbo {

/// Steps through the languages with a single button, and stores nothing.
class LocaleButton : public Component {
public:
    void LocaleSelected();

protected:
    void OnStart() override;

private:
    static Routine WaitForTexts();

    int index = 0;
    FIELDS(index)
};

}  // namespace zibbo
