#pragma once

#include "core/Game.h"

namespace zibbo {

/// On every popup of the kit. While a popup after it among its siblings is shown, and so drawn over it, its panel steps
/// aside: the two panels are of a size, and the buttons of the one beneath would show between those of the one in
/// front. The panel comes back when the one in front goes.
class PopUpStack : public Component {
protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool IsCovered() const;
    void SetStepsAside(bool aside);

    Ref<Node> panel;
    FIELDS(panel)

    bool stepsAside = false;
};

}  // namespace zibbo
