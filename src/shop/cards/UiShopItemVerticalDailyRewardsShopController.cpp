/*
 * Runs a free reward that can be claimed again after a wait: a tap asks for an advert, its
 * callback posts the claim, and the answer starts a countdown. FiilTime chooses the look from the
 * seconds left, whether the status comes from the cache, the server or the end of the timer. The
 * timer is a separate component on the same node; it is removed on disable and rebuilt from the
 * cached status on enable.
 */
#include "shop/cards/UiShopItemVerticalDailyRewardsShopController.h"

#include "core/signals/UiSignalsShop.h"
#include "services/adverts/SignalsAd.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/cloud/CloudCodeManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/notifications/GameNotificationsManager.h"
#include "shop/currency/PrintDailyRewards.h"
#include "shop/rewards/DailyRewardsTimer.h"

namespace zibbo {

namespace {

using FreeGemCard = UiShopItemVerticalDailyRewardsShopController;

DailyRewardsDTO CachedStatus() {
    return CloudCodeManager::Instance->GetCachedDailyRewardsShop().CalculateInitalState();
}

}  // namespace

COMPONENT(UiShopItemVerticalDailyRewardsShopController)

void FreeGemCard::Init(const Ref<Node>& claimableLook, const Ref<Node>& waitingLook, const Ref<Text>& amountItems,
                       const Ref<Text>& countdown) {
    freeReward = claimableLook;
    purchased = waitingLook;
    freeWaitForFreeReward = countdown;
    if (const auto rewards = RemoteConfigManager::Instance->GetCachedDailyRewardsConfig().shopRewards;
        !rewards.empty()) {
        amountItems->SetText(std::to_string(rewards.front().quantity));
    }
    FiilTime(CachedStatus());
}

void FreeGemCard::OnEnable() {
    // The component can be enabled before Init has handed over its nodes, and then there is
    // nothing to refresh yet.
    if (freeReward) {
        FiilTime(CachedStatus());
    }
}

bool FreeGemCard::IsValidToPost() {
    return CachedStatus().secondsTillEndClaimable <= 0;
}

void FreeGemCard::OnTap() {
    // Checked before the advert, so a card that is still waiting does not show one. The flag
    // covers the time until the callback, when further taps are ignored.
    if (awaitingAdvert || !IsValidToPost()) {
        return;
    }
    awaitingAdvert = true;
    // The callback may come after the card is gone, hence the test of self. The status is not
    // read, so each outcome that reaches the callback leads on to the claim.
    SignalsAd::OnTryShowIntersitialAd("Daily_Shop_Free_Gem", [self = Ref(this)](AdManager::Status) {
        if (self) {
            self->awaitingAdvert = false;
            self->OnClickDailyRewardsShop();
            AnalitycsManager::SendFreeReward({FreeRewardType::FREE_GEM, "store"});
            GameNotificationsManager::ScheduleNotification(LocalNotificationTriggerAction::COLLECT_FREE_REWARD);
        }
    });
}

Task<> FreeGemCard::OnClickDailyRewardsShop() {
    // Checked again because the status may have changed while the advert was up.
    if (!IsValidToPost()) {
        co_return;
    }
    UiSignalsShop::OnShowVignette(true);
    DailyRewardsDTO answer = co_await CloudCodeManager::Instance->PostDailyRewardsShop();
    if (IsAlive()) {
        // FiilTime adds a timer just when none is attached, so the old one has to go first or the
        // new waiting time would be ignored.
        CrearTimer();
        FiilTime(answer.CalculateInitalState());
    }
    UiSignalsShop::OnShowVignette(false);
    // Outside the check above, so the reward reaches the cached balances even if the card was
    // destroyed. It flies as a single particle.
    PrintDailyRewards::ProcessDailyRewards(answer, 1);
}

void FreeGemCard::FiilTime(const DailyRewardsDTO& status) {
    // With 3600 seconds left the waiting look appears and a timer may start; with 0 or less the
    // reward is claimable.
    const bool waiting = status.secondsTillEndClaimable > 0;
    freeReward->SetActive(!waiting);
    purchased->SetActive(waiting);
    if (!waiting) {
        CrearTimer();
    } else if (node->IsActive() && !node->Get<DailyRewardsTimer>()) {
        // Reached on an active node alone; for a hidden one, OnEnable calls FiilTime again later.
        node->Add<DailyRewardsTimer>()->Init(freeWaitForFreeReward->node, status.secondsTillEndClaimable,
                                             [this] { FiilTime({}); });
    }
}

void FreeGemCard::CrearTimer() {
    // Destroyed at once rather than at the end of the frame, so that a FiilTime called right
    // afterwards no longer finds it.
    DestroyImmediate(node->Get<DailyRewardsTimer>());
}

}  // namespace zibbo
