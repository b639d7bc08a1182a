#pragma once

#include "services/economy/EconomyManager.h"

namespace zibbo {

/// Whether the player has all that the purchase grants; so also when it grants nothing.
inline bool OwnsEveryReward(const PurchaseData& purchase) {
    return std::ranges::all_of(purchase.rewards,
                               [](const std::string& id) { return EconomyManager::Instance->IsInInventory(id); });
}

}  // namespace zibbo
