#pragma once

#include "backend/Adverts.h"
#include "core/Game.h"

namespace zibbo {

/// Tries the advertising service on its own, with none of the game's rules.
class GoogleAdsInit : public Component {
public:
    /// Shows it as soon as it is loaded.
    Task<> LoadInterstitialAd();
    void ShowInterstitialAd();

protected:
    void OnStart() override { Initialize(); }

private:
    Task<> Initialize();

    std::string adUnitId;
    bool isDone = false;
    FIELDS(adUnitId, isDone)

    Shared<backend::Advert> interstitialAd;
};

}  // namespace zibbo
