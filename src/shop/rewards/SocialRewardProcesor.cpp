/*
 * Runs one social reward from page to claim. ProcessReward opens the page and waits, while
 * AfterBackGame, fed by focus, pause and destruction, notes that the player left and completes the
 * wait on return. An unknown id or an unopened page skips the wait and goes straight to the claim.
 */
#include "shop/rewards/SocialRewardProcesor.h"

#include "engine/app/Application.h"
#include "services/cloud/CloudCodeManager.h"

namespace zibbo {

namespace {

/// When the game still has the focus after this, no browser is coming.
constexpr auto BROWSER_PATIENCE = 3s;

bool OpenPage(const std::string& url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && Application::OpenUrl(url);
}

}  // namespace

COMPONENT(SocialRewardProcesor)

Task<> SocialRewardProcesor::ProcessReward(std::string socialId, DailyRewardsConfig dailyRewardsConfig) {
    const std::vector<SocialData>& pages = dailyRewardsConfig.socialRewards.socialData;
    const auto page = std::ranges::find(pages, socialId, &SocialData::id);
    if (page != pages.end() && OpenPage(page->url)) {
        co_await Delay(1s);
        // leftGame is never reset, so a visit that begins and ends within these delays still
        // counts.
        if (!leftGame) {
            co_await Delay(BROWSER_PATIENCE);
        }
        if (leftGame) {
            co_await taskCompleteSocial;
        }
    }
    std::vector<std::string> claimed = CloudCodeManager::Instance->GetCachedSocialRewardsShop();
    claimed.push_back(socialId);
    CloudCodeManager::Instance->SetCachedSocialRewardsShopStatus(claimed);
    if (IsAlive()) {
        Destroy(this);
    }
}

void SocialRewardProcesor::AfterBackGame(bool pauseStatus) {
    if (pauseStatus) {
        leftGame = true;
    } else {
        taskCompleteSocial.SetResult();
    }
}

}  // namespace zibbo
