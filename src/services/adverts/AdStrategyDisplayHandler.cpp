/*
 * Answers the two interstitial signals by the game's rules: one request shows an advert only when
 * a countdown runs out, the other each time, and neither does for a player without adverts. The
 * rules are read once, at creation, into a task that both handlers await before they look at the
 * count or the no-advert flag.
 */
#include "services/adverts/AdStrategyDisplayHandler.h"

#include "core/GameManager.h"
#include "services/VantorServiceInicilicer.h"
#include "services/adverts/SignalsAd.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/cloud/CloudSaveManager.h"
#include "services/config/RemoteConfigManager.h"

namespace zibbo {

COMPONENT(AdStrategyDisplayHandler)

void AdStrategyDisplayHandler::OnCreate() {
    // Set before the handlers are added, so that a signal finds a task to wait for.
    ready = ReadRules();
    SignalsAd::_OnTryShowIntersitialAd.Add(this, &AdStrategyDisplayHandler::OnTryShowIntersitialAd);
    SignalsAd::_OnShowIntersitialAd.Add(this, &AdStrategyDisplayHandler::OnShowIntersitialAd);
}

Task<bool> AdStrategyDisplayHandler::ReadRules() {
    co_await VantorServiceInicilicer::WaitForInicialization();
    if (!VantorServiceInicilicer::IsInitialized) {
        co_return false;
    }
    try {
        maxNumberOfShowAds = (co_await RemoteConfigManager::Instance->GetGameConfigData(true))->maxNumberOfShowAds;
        isNoAd = CloudSaveManager::Instance->IsNoAd();
        count = GameManager::GetMaxNumberOfShowAds(maxNumberOfShowAds);
    } catch (const std::exception&) {
        // Without rules, the player goes on with no adverts.
        Log::CurrentException("AdStrategyDisplayHandler");
        isNoAd = true;
    }
    co_return true;
}

Task<> AdStrategyDisplayHandler::OnTryShowIntersitialAd(std::string placement, AdManager::Callback action) {
    // The scene may have gone while the rules were being read, so the members are touched only
    // after the check.
    if (!co_await ready || !IsAlive()) {
        co_return;
    }
    if (!isNoAd) {
        SetCount(count - 1);
    }
    // With a maximum of 3, the count goes to 2 and 1 with NOT_SHOWN, then to 0, which shows an
    // advert; success puts it back to 3. After any other status it stays at 0 or below, so the
    // next request tries again.
    const AdManager::Status status = isNoAd || count > 0 ? AdManager::Status::NOT_SHOWN : co_await Show(placement);
    // Before the caller goes on, since it may load a scene whose handler reads the count.
    if (status == AdManager::Status::SUCCESS) {
        SetCount(maxNumberOfShowAds);
    }
    action(status);
}

Task<> AdStrategyDisplayHandler::OnShowIntersitialAd(std::string placement, AdManager::Callback action) {
    if (co_await ready && IsAlive()) {
        action(isNoAd ? AdManager::Status::NOT_SHOWN : co_await Show(placement));
    }
}

Task<AdManager::Status> AdStrategyDisplayHandler::Show(const std::string& placement) {
    // Turns the callback into a task. The lambda keeps its own copy, because this function returns
    // before the advert ends.
    const CompletionSource<AdManager::Status> ended;
    // Comes before the show, since the impression event reads the placement and the clock set
    // here.
    AnalitycsManager::StartAdIntersitialImpresion(placement);
    AdManager::Instance->Show(AdManager::Type::INTERSTITIAL,
                              [ended](AdManager::Status status) { ended.SetResult(status); });
    return ended.GetTask();
}

void AdStrategyDisplayHandler::SetCount(int value) {
    count = value;
    GameManager::SetMaxNumberOfShowAds(count);
}

}  // namespace zibbo
