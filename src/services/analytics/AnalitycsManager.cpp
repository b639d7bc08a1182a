/*
 * Builds the game's analytics events and hands them to the backend. Custom events go from a Send
 * method through SendCustomEvent, which turns a data record into parameters; advert impressions
 * and purchases fill the backend's own event types instead. Timed events take their duration from
 * the clock that the matching Start method stamped, and impressions also take the placement name
 * stored there.
 */
#include "services/analytics/AnalitycsManager.h"

#include "backend/Backend.h"
#include "services/VantorServiceInicilicer.h"
#include "services/analytics/AnalityEvent.h"

namespace zibbo {

using backend::Backend;
using Placement = backend::AdImpressionEvent::PlacementType;

COMPONENT(AnalitycsManager)
ASSET(SOAnalyticEvent)

Task<> AnalitycsManager::StartCollecting() {
    co_await VantorServiceInicilicer::WaitForInicialization();
    // When the services fail to start, collection is not switched on from here.
    if (VantorServiceInicilicer::IsInitialized) {
        GiveConsent();
    }
}

void AnalitycsManager::GiveConsent() {
    Backend().analytics.StartDataCollection();
}

void AnalitycsManager::StopConsent() {
    Backend().analytics.StopDataCollection();
}

void AnalitycsManager::DataDeletion() {
    Backend().analytics.RequestDataDeletion();
}

// The definition sits in this source file, so a new kind of event needs its own Send method here.
// The last argument adds the player's id to the parameters.
template <class T>
void AnalitycsManager::SendCustomEvent(const std::string& eventName, const T& data) {
    Backend().analytics.Record(AnalityEvent<T>(eventName, data, true));
}

void AnalitycsManager::StartAdIntersitialImpresion(const std::string& placementName) {
    Instance->interstitialAdPlacment = placementName;
    Stamp();
}

void AnalitycsManager::StartAdRewardedImpresion(const std::string& placementName) {
    Instance->rewardedAdPlacment = placementName;
    Stamp();
}

void AnalitycsManager::SendAdInterstitialImpresion(const backend::Advert& advert, const backend::AdValue& value) {
    SendAdImpresion(advert, value,
                    {.placementName = Instance->interstitialAdPlacment, .placementType = Placement::Interstitial});
}

void AnalitycsManager::SendAdRewardedImpresion(const backend::Advert& advert, const backend::AdValue& value) {
    SendAdImpresion(advert, value,
                    {.placementName = Instance->rewardedAdPlacment, .placementType = Placement::Rewarded});
}

// Takes the event by value, already holding the placement's name and type, and fills in the rest.
void AnalitycsManager::SendAdImpresion(const backend::Advert& advert, const backend::AdValue& value,
                                       backend::AdImpressionEvent event) {
    const backend::ResponseInfo response = advert.Response();
    // The first adapter's answer names the source. With an empty list, the source and the
    // placement id keep their defaults.
    if (!response.adapterResponses.empty()) {
        event.source = response.adapterResponses.front().adSourceInstanceName;
        event.placementId = response.adapterResponses.front().adSourceInstanceId;
    }
    event.ecpmUsd = static_cast<double>(value.value);
    event.impressionId = response.responseId;
    event.timeWatchedMs = Duration();
    Backend().analytics.Record(event);
}

void AnalitycsManager::SendMinigamePlayed(MinigamePlayedData data) {
    // Overwrites whatever duration the caller put in; the copy taken by value leaves the caller's
    // record unchanged.
    data.durationMs = Duration();
    SendCustomEvent("minigamePlayed", data);
}

void AnalitycsManager::SendFreeReward(const FreeRewardData& data) {
    SendCustomEvent("freeReward", data);
}

void AnalitycsManager::SendStoreVisit(StoreVisitData data) {
    data.storeTimeSpentMs = Duration();
    SendCustomEvent("storeVisit", data);
}

void AnalitycsManager::SendStoreTabsOpened(const StoreTabsOpenedData& data) {
    SendCustomEvent("storeTabsOpen", data);
}

void AnalitycsManager::SendStoreItemDetailsImpressions(const StoreItemDetailsImpressionsData& data) {
    SendCustomEvent("storeItemDetailsImpressions", data);
}

void AnalitycsManager::SendTransactionVirtualCurrency(const backend::VirtualPurchaseResult& purchase) {
    backend::TransactionEvent event{.transactionName = "itemPurchase"};
    // Each currency in the costs becomes one spent entry, and each inventory reward one received
    // item. Empty maps leave the lists empty, and the event is still recorded.
    for (const auto& [id, amount] : purchase.costs.currency) {
        event.spentVirtualCurrencies.push_back({id, ToVirtualCurrencyType(id), amount});
    }
    for (const auto& [id, amount] : purchase.rewards.inventory) {
        event.receivedItems.push_back({id, id, amount});
    }
    Backend().analytics.Record(event);
}

int AnalitycsManager::ToVirtualCurrencyType(std::string_view curenciId) {
    constexpr int EARNED = 0;
    constexpr int PREMIUM = 2;
    // The match is exact and case-sensitive: "SCARE_GEM" gives 2, while any other id, even an
    // unknown one, gives 0.
    return curenciId == "SCARE_GEM" ? PREMIUM : EARNED;
}

void AnalitycsManager::SendMonsterCreated(MonsterCreatedData data) {
    data.durationMs = Duration();
    SendCustomEvent("monsterCreated", data);
}

void AnalitycsManager::SendMonsterDeleted(const MonsterDeletedData& data) {
    SendCustomEvent("monsterDeleted", data);
}

void AnalitycsManager::SendMonsterEdited(MonsterEditedData data) {
    data.durationMs = Duration();
    SendCustomEvent("monsterEdited", data);
}

}  // namespace zibbo
