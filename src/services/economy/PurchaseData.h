#pragma once

#include "core/Game.h"
#include "services/economy/CurrencyType.h"

namespace zibbo {

/// One purchase of the economy: either for coins or gems, or for real money.
struct PurchaseData {
    PurchaseData() = default;
    PurchaseData(std::string id, std::vector<std::string> rewardIds)
        : purchaseId(std::move(id)), rewards(std::move(rewardIds)) {}

    zibbo::CurrencyType currencyType{};  ///< 0 for real money.
    std::string purchaseId;
    int amount = 0;
    std::vector<std::string> rewards;
    std::vector<int> rewardsAmount;  ///< Only for real money.
    std::string storeIdentifier;     ///< Only for real money.
    FIELDS(currencyType, purchaseId, amount, rewards, rewardsAmount, storeIdentifier)

    auto CurrencyType() const { return currencyType; }
    const auto& PurchaseId() const { return purchaseId; }
    int Amount() const { return amount; }
    const auto& Rewards() const { return rewards; }
    const auto& RewardsAmount() const { return rewardsAmount; }
    const auto& StoreIdentifier() const { return storeIdentifier; }
};

struct PurchaseListData {
    std::vector<Shared<PurchaseData>> purchases;
    FIELDS(purchases)

    /// Null when there is none.
    Shared<PurchaseData> Find(const std::string& purchaseId) const {
        const auto found = std::ranges::find(purchases, purchaseId, &PurchaseData::purchaseId);
        return found == purchases.end() ? nullptr : *found;
    }
};

struct PlayerInventoryListData {
    std::vector<std::string> inventory;
    FIELDS(inventory)
};

}  // namespace zibbo
