#pragma once

#include "core/Game.h"
#include "core/IActivable.h"

namespace zibbo {

/// Base of the lobby's panels, rows and cards. They show and report; the controller decides.
class UiLobbyView : public Component, public IActivable {
public:
    void Enable() override { node->SetActive(true); }
    void Disable() override { node->SetActive(false); }
    bool IsEnable() override { return node->IsActive(); }

protected:
    /// Makes a vertical list as high as this many copies of its first child.
    static void FitRows(Node& list, int rows);
};

}  // namespace zibbo
