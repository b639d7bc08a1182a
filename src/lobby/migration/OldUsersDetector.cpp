/*
 * Trades the old monster list for gems and coins. OnStart runs Detect, which puts the loading
 * signals around Migrate; that reads the list, waits for the services, and then either flags a
 * player without a list or asks the server for a gift. The flag in GameManager stops later
 * attempts, so only those two successful ways out set it.
 */
#include "lobby/migration/OldUsersDetector.h"

#include "backend/Backend.h"
#include "core/GameManager.h"
#include "core/signals/UiSignals.h"
#include "core/signals/UiSignalsLoadingScreen.h"
#include "lobby/migration/OldMonsters.h"
#include "services/SignalsVantorService.h"
#include "services/VantorServiceInicilicer.h"
#include "services/cloud/CloudSaveManager.h"
#include "shop/currency/BalanceCurrency.h"

namespace zibbo {

COMPONENT(OldUsersDetector)

namespace {
constexpr auto LOADER_ID = "OldUsersDetector";
}

std::string OldUsersDetector::Result::ToString() const {
    return fmt::format("Result: \n  error: {}\n  claimed: {}\n  gemsAmount: {}\n  coinsAmount: {}", error, claimed,
                       gemsAmount, coinsAmount);
}

Task<> OldUsersDetector::Detect() {
    UiSignals::OnShowCurrencyBar(false);
    UiSignalsLoadingScreen::OnStarLoad(LOADER_ID);
    // Catching here lets OnOnEndLoad run after a failure too, so that the loading screen is not
    // left waiting.
    try {
        if (!GameManager::IsOldUserUpdatingApp()) {
            co_await Migrate();
        }
    } catch (const std::exception& error) {
        Log::Error("The previous version's monsters could not be traded in: {}", error.what());
    }
    UiSignalsLoadingScreen::OnOnEndLoad(LOADER_ID);
}

Task<> OldUsersDetector::Migrate() {
    // Read before the first wait: an unreadable list throws out to Detect before the server is
    // asked or anything is deleted.
    const std::optional<DataMonsters> oldMonsters = OldMonsters::Read();
    co_await VantorServiceInicilicer::WaitForInicialization();
    if (!VantorServiceInicilicer::IsInitialized) {
        co_return;
    }
    // With a list at hand the cloud call is skipped. Without one, a false answer from the cloud
    // falls through to the gift request.
    if (!oldMonsters && co_await CloudSaveManager::Instance->SetIsOldUserUpdatingApp()) {
        GameManager::SetIsOldUserUpdatingApp();
        co_return;
    }
    const Result result = co_await CallPurchaseStarterPackEndpoint();
    // Both amounts must be positive: 50 gems with 0 coins is no gift, and leaves the files and the
    // flag as they were.
    if (result.IsGift()) {
        DeleteAllFileMonster(oldMonsters);
        BalanceCurrency::SetCachedGems(0);
        BalanceCurrency::SetCachedCoins(0);
        SignalsVantorService::OnPurchaseOldUser(result.gemsAmount, result.coinsAmount);
        UiSignals::OnShowCurrencyBar(true);
        // Set last, so that an exception in the steps above leaves the flag unset.
        GameManager::SetIsOldUserUpdatingApp();
    }
}

Task<OldUsersDetector::Result> OldUsersDetector::CallPurchaseStarterPackEndpoint() {
    try {
        co_return Json::Read<Result>(co_await backend::Backend().functions.Call("OldUserUpdatingAppPurchase", {}),
                                     Format::GeneralJson);
    } catch (const std::exception& error) {
        // A failed call becomes a result that IsGift rejects, so Migrate handles it like a
        // refusal.
        Log::Warning("The returning player's gift could not be asked for: {}", error.what());
        co_return Result{.error = true};
    }
}

void OldUsersDetector::DeleteAllFileMonster(const std::optional<DataMonsters>& monsters) {
    if (monsters) {
        OldMonsters::DeleteFolders(*monsters);
        ClearMonstersPrefsAndFolder();
    }
}

void OldUsersDetector::ClearMonstersPrefsAndFolder() {
    OldMonsters::DeleteList();
    GameManager::CleraMonters();
}

}  // namespace zibbo
