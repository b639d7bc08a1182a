#pragma once

#include "services/adverts/AdManager.h"

namespace zibbo {

/// Decides which requests for an interstitial get one. A scene that asks holds exactly one of these, ahead of whatever
/// asks. A request made during the start-up waits for it; after a failed start-up none is answered.
class AdStrategyDisplayHandler : public Component {
public:
    Task<> OnTryShowIntersitialAd(std::string placement, AdManager::Callback action);
    Task<> OnShowIntersitialAd(std::string placement, AdManager::Callback action);

protected:
    void OnCreate() override;

private:
    Task<bool> ReadRules();
    static Task<AdManager::Status> Show(const std::string& placement);
    void SetCount(int value);

    Task<bool> ready;
    int maxNumberOfShowAds = 0;
    int count = 0;
    bool isNoAd = false;
};

}  // namespace zibbo
