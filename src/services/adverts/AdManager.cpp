/*
 * Shows one advert at a time and gives the caller a single answer about how it ended. At start-up
 * it waits for the game's services, sets the request configuration from the player's age and loads
 * both kinds ahead. A show uses the loaded advert at once, or loads another and polls for it. Load
 * failures, advert events and the polling report through CallOnEndVideo, which lets just the first
 * status of the running show through.
 */
#include "services/adverts/AdManager.h"

#include "backend/Backend.h"
#include "core/AppConstant.h"
#include "core/signals/SignalsAudio.h"
#include "engine/storage/Settings.h"
#include "services/VantorServiceInicilicer.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/consent/VantorConsentInformationUserAge.h"

namespace zibbo {

using backend::Backend;

COMPONENT(AdManager)

void AdManager::OnCreate() {
    SingletonPersistent::OnCreate();
    const bool debug = Settings::Has(AD_DEBUG);
    adUnitRewardedId = debug ? Backend().adverts.TestUnitId(rewardedAd.format) : adAndroidUnitRewardedId;
    adUnitInterstitialId = debug ? Backend().adverts.TestUnitId(interstitialAd.format) : adAndroidUnitInterstitialId;
}

Task<> AdManager::StartAdverts() {
    co_await Delay(1s);
    co_await VantorServiceInicilicer::WaitForInicialization();
    if (!VantorServiceInicilicer::IsInitialized) {
        co_return;
    }
    co_await Delay(2s);
    // A player with no stored age gets -1, which is below each threshold in GetMaxAdContentRating
    // and so ends at G. The configuration is set before the loads, so that the first requests
    // already follow it.
    const int age = Settings::GetInt(VantorConsentInformationUserAge::USER_AGE, -1);
    Backend().adverts.SetRequestConfiguration(ComputeRequestConfiguration(age));
    co_await Backend().adverts.Initialize();
    LoadInterstitialAd();
    LoadRewardedAd();
}

backend::RequestConfiguration AdManager::ComputeRequestConfiguration(int age) {
    const bool minor = age < AppConstant::CONSET_MIN_AGE;
    backend::RequestConfiguration configuration{GetMaxAdContentRating(age), minor, minor};
    if (Settings::Has(AD_DEBUG)) {
        configuration.testDeviceIds = {Backend().adverts.DeviceId()};
    }
    return configuration;
}

backend::MaxAdContentRating AdManager::GetMaxAdContentRating(int age) {
    using enum backend::MaxAdContentRating;
    // Highest threshold first, since the first match wins: at 15, 18 fails and 12 passes, which
    // gives T. In rising order, 7 would match first and an adult would get PG.
    constexpr std::array<std::pair<int, backend::MaxAdContentRating>, 3> YOUNGEST{{{18, MA}, {12, T}, {7, PG}}};
    for (const auto& [youngest, rating] : YOUNGEST) {
        if (age >= youngest) {
            return rating;
        }
    }
    return G;
}

void AdManager::Show(Type type, Callback onEnd) {
    // The callback stays set until it is about to run, so a second request before then gets BUSY
    // and leaves the running show and the sound alone.
    if (onEndVideo) {
        onEnd(Status::BUSY);
        return;
    }
    SignalsAudio::OnPause(true);
    onEndVideo = std::move(onEnd);
    // The first show gets 1, so a load ahead, which reports under NONE, cannot end it.
    current = static_cast<Request>(static_cast<int>(current) + 1);
    decided = false;
    type == Type::REWARDED_VIDEO ? ShowRewardedAd() : ShowInterstitialAd();
}

void AdManager::ShowRewardedAd() {
    if (!ShowIfReady(Type::REWARDED_VIDEO)) {
        StartRoutine(ReTryShowRewardedAd());
    }
}

void AdManager::ShowInterstitialAd() {
    if (!ShowIfReady(Type::INTERSTITIAL)) {
        StartRoutine(ReTryShowIntersitialAd());
    }
}

bool AdManager::ShowIfReady(Type type) {
    if (!SlotOf(type).IsReady()) {
        Log::Error("[AdManager][Show{0}Ad] {0} ad is not ready yet.", SlotOf(type).name);
        return false;
    }
    ShowLoaded(type, current);
    return true;
}

Routine AdManager::ReTryShow(Type type, Request request, int tries) {
    // Not awaited, as the loop below polls for its result: 5 tries at a rate of 1 second wait
    // about five seconds at most.
    Load(type, request);
    while (!SlotOf(type).IsReady() && tries-- > 0) {
        co_await Delay(std::chrono::duration<float>(rateSeconds));
    }
    // A failed load may have ended this show during the wait, and another may have begun since.
    // The flag covers the half second in which the status is settled but the callback has not run.
    if (!IsPending(request) || decided) {
        co_return;
    }
    if (SlotOf(type).IsReady()) {
        ShowLoaded(type, request);
    } else {
        CallOnEndVideo(request, Status::NOT_AVAILABLE);
    }
}

Task<> AdManager::Load(Type type, Request request) {
    Slot& slot = SlotOf(type);
    const std::string unitId = type == Type::REWARDED_VIDEO ? adUnitRewardedId : adUnitInterstitialId;
    // Dropped first, so that IsReady stays false until the new advert arrives, and after a failed
    // load too.
    slot.advert.reset();
    try {
        slot.advert = co_await Backend().adverts.Load(slot.format, unitId);
    } catch (const backend::ServiceError& error) {
        Log::Error("[AdManager][Load{}] - error: {}", slot.name, error.what());
        CallOnEndVideo(request, Status::ERROR);
    }
}

void AdManager::ShowLoaded(Type type, Request request) {
    backend::Advert& advert = *SlotOf(type).advert;
    const bool forReward = type == Type::REWARDED_VIDEO;
    advert.rewarded.Add(this, [=, this] { CallOnEndVideo(request, Status::SUCCESS); });
    advert.closed.Add(this, [=, this] {
        // The first status stands, so closing takes no reward away that was earned.
        CallOnEndVideo(request, forReward ? Status::ERROR : Status::SUCCESS);
        Load(type, Request::NONE);
    });
    advert.failedToShow.Add(this, [=, this](const std::string& error) {
        Log::Error("[AdManager][RegisterReloadHandler] {} ad failed to show: {}", SlotOf(type).name, error);
        CallOnEndVideo(request, Status::ERROR);
        Load(type, Request::NONE);
    });
    advert.paid.Add(this, [&advert, forReward](const backend::AdValue& value) {
        (forReward ? AnalitycsManager::SendAdRewardedImpresion : AnalitycsManager::SendAdInterstitialImpresion)(advert,
                                                                                                                value);
    });
    advert.Show();
}

Task<> AdManager::CallOnEndVideo(Request request, Status status) {
    // A stale request stops at the first test and leaves the flag alone. When a close follows a
    // reward, the second status finds the flag already true and ends here.
    if (!IsPending(request) || std::exchange(decided, true)) {
        co_return;
    }
    co_await Delay(500ms);
    SignalsAudio::OnPause(false);
    // Emptied before the call, so that the callback may itself ask for another advert without
    // getting BUSY.
    std::exchange(onEndVideo, nullptr)(status);
}

}  // namespace zibbo
