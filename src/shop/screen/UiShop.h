#pragma once

#include "core/Game.h"
#include "core/IActivable.h"

namespace zibbo {

/// Shows and hides the shop panel, and reports each visit.
class UiShop : public Component, public IActivable {
public:
    void Enable() override;
    void Disable() override;
    bool IsEnable() override { return node->IsActive(); }

    /// The analytics code of the screen that the shop was opened from: 0 the creator, 1 the lobby, -1 any other.
    static int TransitionSateBack(std::string_view sceneName);
};

}  // namespace zibbo
