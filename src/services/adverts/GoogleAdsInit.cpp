/*
 * Loads one interstitial and shows it straight away, logging each step. The advert is held between
 * the two calls, so showing can also be asked for separately and is refused while none is ready.
 */
#include "services/adverts/GoogleAdsInit.h"

#include "backend/Backend.h"

namespace zibbo {

COMPONENT(GoogleAdsInit)
ACTION(GoogleAdsInit, LoadInterstitialAd)
ACTION(GoogleAdsInit, ShowInterstitialAd)

Task<> GoogleAdsInit::Initialize() {
    Log::Info(co_await backend::Backend().adverts.Initialize());
}

Task<> GoogleAdsInit::LoadInterstitialAd() {
    interstitialAd.reset();
    Log::Info("Loading the interstitial ad.");
    try {
        interstitialAd = co_await backend::Backend().adverts.Load(backend::AdFormat::Interstitial, adUnitId);
    } catch (const backend::ServiceError& error) {
        Log::Error("interstitial ad failed to load an ad with error : {}", error.what());
        // The old advert was dropped before the load, so after a failure ShowInterstitialAd finds
        // nothing to show.
        co_return;
    }
    Log::Info("Interstitial ad loaded with response : {}", interstitialAd->Response().responseId);
    ShowInterstitialAd();
}

void GoogleAdsInit::ShowInterstitialAd() {
    if (!interstitialAd || !interstitialAd->CanShow()) {
        Log::Error("Interstitial ad is not ready yet.");
        return;
    }
    Log::Info("Showing interstitial ad.");
    interstitialAd->Show();
    // Marks that the show was asked for, not that the advert has ended.
    isDone = true;
}

}  // namespace zibbo
