#pragma once

#include "core/Game.h"
#include "core/IActivable.h"

namespace zibbo {

/// The panel that says who made the game.
class UiCreditsScreen : public Component, public IActivable {
public:
    void Enable() override { node->SetActive(true); }
    void Disable() override { node->SetActive(false); }
    bool IsEnable() override { return node->IsActive(); }
};

}  // namespace zibbo
