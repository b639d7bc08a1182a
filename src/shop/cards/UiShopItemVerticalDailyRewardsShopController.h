#pragma once

#include "engine/ui/Text.h"
#include "services/cloud/DailyRewardsDTO.h"

namespace zibbo {

/// The free gem's card: claimable, or counting down to the next one.
class UiShopItemVerticalDailyRewardsShopController : public Component {
public:
    void Init(const Ref<Node>& claimableLook, const Ref<Node>& waitingLook, const Ref<Text>& amountItems,
              const Ref<Text>& countdown);
    static bool IsValidToPost();
    static bool IsInteractable() { return IsValidToPost(); }
    /// The advert, and then the claim.
    void OnTap();
    Task<> OnClickDailyRewardsShop();
    void UpdateRewards(const DailyRewardsDTO& status) { FiilTime(status); }
    void FiilTime(const DailyRewardsDTO& status);
    void CrearTimer();

protected:
    void OnEnable() override;
    void OnDisable() override { CrearTimer(); }

private:
    Ref<Node> freeReward, purchased;
    Ref<Text> freeWaitForFreeReward;
    bool awaitingAdvert = false;
};

}  // namespace zibbo
