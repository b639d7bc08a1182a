#pragma once

#include "core/Game.h"

namespace zibbo {

/// Marks something that stays in place when it is hit.
class DisableOnHit : public Component {
public:
    Signal<> OnHit;

protected:
    void OnStart() override { node->SetActive(true); }
};

}  // namespace zibbo
