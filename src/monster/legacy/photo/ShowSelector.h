#pragma once

#include "core/Game.h"

namespace zibbo {

/// The panel that all tabs share. Another tab shows it, and the same tab again toggles it.
class ShowSelector : public Component {
public:
    void CheckIfShouldBeActive(const Ref<Node>& obj);
    void ChangeCurrentButton(const Ref<Node>& obj);

private:
    Ref<Node> currentButton;
    FIELDS(currentButton)
};

}  // namespace zibbo
