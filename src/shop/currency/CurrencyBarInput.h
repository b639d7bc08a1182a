#pragma once

#include "core/Game.h"
#include "services/economy/CurrencyType.h"

namespace zibbo {

/// One change of one balance, on its way to the screen.
struct CurrencyBarInput {
    CurrencyType Type = CurrencyType::NONE;
    int Amount = 0;  ///< The balance before the change.
    int Increment = 0;
    int Particles = -1;  ///< -1 keeps the emitter's own count.

    static CurrencyBarInput Identity() { return {}; }
    std::string ToString() const {
        return fmt::format("[CurrencyBarInput]: \n  Type: {}\n  Amount: {}\n  Increment: {}", EnumName(Type), Amount,
                           Increment);
    }
};

}  // namespace zibbo
