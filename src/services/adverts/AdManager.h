#pragma once

#include "backend/Adverts.h"
#include "core/SingletonPersistent.h"

namespace zibbo {

/// The game's one gateway to the advertising service. It keeps an advert of each kind loaded ahead.
class AdManager : public SingletonPersistent<AdManager> {
public:
    enum class Type { REWARDED_VIDEO, INTERSTITIAL };
    enum class Status { SUCCESS, ERROR, BUSY, NOT_AVAILABLE, NOT_SHOWN };
    using Callback = std::function<void(Status)>;

    /// The stored setting whose presence switches to the service's test units.
    static constexpr const char* AD_DEBUG = "AD_DEBUG";

    /// Pauses the sound and shows an advert. `onEnd` is called exactly once, even if the caller's scene has gone by
    /// then.
    void Show(Type type, Callback onEnd);

    static backend::RequestConfiguration ComputeRequestConfiguration(int age);
    static backend::MaxAdContentRating GetMaxAdContentRating(int age);

protected:
    void OnCreate() override;
    void OnStart() override { StartAdverts(); }

private:
    /// Numbers the shows, so that a late status cannot end any but its own.
    enum class Request { NONE };

    /// What the manager keeps for one kind of advert.
    struct Slot {
        backend::AdFormat format;
        std::string_view name;
        Shared<backend::Advert> advert;

        bool IsReady() const { return advert && advert->CanShow(); }
    };

    Slot& SlotOf(Type type) { return type == Type::REWARDED_VIDEO ? rewardedAd : interstitialAd; }
    bool IsPending(Request request) const { return onEndVideo && request == current; }

    Task<> StartAdverts();
    void LoadRewardedAd() { Load(Type::REWARDED_VIDEO, Request::NONE); }
    void LoadInterstitialAd() { Load(Type::INTERSTITIAL, Request::NONE); }
    Task<> Load(Type type, Request request);
    void ShowRewardedAd();
    void ShowInterstitialAd();
    bool ShowIfReady(Type type);
    Routine ReTryShowRewardedAd() { return ReTryShow(Type::REWARDED_VIDEO, current, maxTryShowRewardedVideo); }
    Routine ReTryShowIntersitialAd() { return ReTryShow(Type::INTERSTITIAL, current, maxTryShowInterstitial); }
    Routine ReTryShow(Type type, Request request, int tries);
    void ShowLoaded(Type type, Request request);
    Task<> CallOnEndVideo(Request request, Status status);

    std::string adAndroidUnitRewardedId;
    std::string adAndroidUnitInterstitialId;
    std::string adIOSUnitRewardedId;
    std::string adIOSUnitInterstitialId;
    float rateSeconds = 1;
    int maxTryShowRewardedVideo = 5;
    int maxTryShowInterstitial = 5;
    FIELDS(adAndroidUnitRewardedId, adAndroidUnitInterstitialId, adIOSUnitRewardedId, adIOSUnitInterstitialId,
           rateSeconds, maxTryShowRewardedVideo, maxTryShowInterstitial)

    std::string adUnitRewardedId;
    std::string adUnitInterstitialId;
    Slot rewardedAd{backend::AdFormat::Rewarded, "Rewarded"};
    Slot interstitialAd{backend::AdFormat::Interstitial, "Interstitial"};
    Callback onEndVideo;
    Request current = Request::NONE;
    bool decided = false;
};

}  // namespace zibbo
