/*
 * Declares the calls with which the game reports what the player does. A timed activity is
 * bracketed by a Start and a Send, while the rest are a single Send. The clock and the placement
 * names live in the scene's one instance, so it must exist before a method that uses them is
 * called.
 */
#pragma once

#include "backend/Adverts.h"
#include "backend/Analytics.h"
#include "backend/Economy.h"
#include "core/SingletonScene.h"
#include "services/analytics/AnalyticsData.h"

namespace zibbo {

/// The game's only road to analytics. Every `Start` stamps the one shared clock, from which a `Send` takes its
/// duration.
class AnalitycsManager : public SingletonScene<AnalitycsManager> {
public:
    static void StartAdIntersitialImpresion(const std::string& placementName);
    static void StartAdRewardedImpresion(const std::string& placementName);
    static void SendAdInterstitialImpresion(const backend::Advert& advert, const backend::AdValue& value);
    static void SendAdRewardedImpresion(const backend::Advert& advert, const backend::AdValue& value);

    // A Send measures from the latest Start of whatever kind: if a store visit starts 60 seconds
    // into a minigame, a minigame sent at 90 seconds reports 30.
    static void StartMinigamePlayed() { Stamp(); }
    static void SendMinigamePlayed(MinigamePlayedData data);
    static void SendFreeReward(const FreeRewardData& data);

    static void StartStoreVisit() { Stamp(); }
    static void SendStoreVisit(StoreVisitData data);
    static void SendStoreTabsOpened(const StoreTabsOpenedData& data);
    static void SendStoreItemDetailsImpressions(const StoreItemDetailsImpressionsData& data);
    static void SendTransactionVirtualCurrency(const backend::VirtualPurchaseResult& purchase);
    /// The analytics service's own code for a currency.
    static int ToVirtualCurrencyType(std::string_view curenciId);

    static void StartMonsterCreated() { Stamp(); }
    static void SendMonsterCreated(MonsterCreatedData data);
    static void SendMonsterDeleted(const MonsterDeletedData& data);
    static void StartMonsterEdited() { Stamp(); }
    static void SendMonsterEdited(MonsterEditedData data);

    // Starts collection at once, without the wait for the services that StartCollecting makes
    // first.
    void GiveConsent();

protected:
    void OnAwake() override {}
    void OnStart() override { StartCollecting(); }

    template <class T>
    static void SendCustomEvent(const std::string& eventName, const T& data);

private:
    Task<> StartCollecting();
    void StopConsent();
    void DataDeletion();

    static void Stamp() { Instance->startTime = Calendar::Now(); }
    // A raw tick count, so the fields ending in Ms hold milliseconds only while the clock's
    // difference is counted in them.
    static std::int64_t Duration() { return (Calendar::Now() - Instance->startTime).count(); }
    static void SendAdImpresion(const backend::Advert& advert, const backend::AdValue& value,
                                backend::AdImpressionEvent event);

    std::string interstitialAdPlacment;
    std::string rewardedAdPlacment;
    // Starts at creation, so a Send with no Start before it counts from then.
    Moment startTime = Calendar::Now();
};

}  // namespace zibbo
