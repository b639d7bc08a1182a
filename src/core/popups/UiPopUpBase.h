#pragma once

#include "core/Game.h"
#include "core/IActivable.h"
#include "engine/ui/Button.h"

namespace zibbo {

/// Base of every modal popup: a node that is shown and hidden as a whole.
class UiPopUpBase : public Component, public IActivable {
public:
    void Enable() override { node->SetActive(true); }
    void Disable() override { node->SetActive(false); }
    bool IsEnable() override { return node->IsActive(); }

protected:
    /// An override calls this first.
    void OnCreate() override;

    /// Every one of them closes the popup.
    std::vector<Ref<Button>> btnClose;
    FIELDS(btnClose)
};

}  // namespace zibbo
