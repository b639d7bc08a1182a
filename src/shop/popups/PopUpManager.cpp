/*
 * Links popups to the signals that open them. OnCreate hides each assigned popup and adds a
 * handler to its signal; the set-up templates differ in what that handler does: run a given
 * callback, enable the popup, or enable it and fill it from a card's data. Each signal that gets a
 * handler is also noted in `heard`, and OnDisable walks that list to detach this manager from
 * them.
 */
#include "shop/popups/PopUpManager.h"

#include "core/signals/UiSignals.h"
#include "engine/app/Application.h"
#include "services/SignalsVantorService.h"

namespace zibbo {
namespace {

// Accepts an empty reference, so callers can pass popups that were left out as well as the default
// `replaced`.
template <class PopUp>
void Hide(const Ref<PopUp>& popUp) {
    if (!popUp) {
        return;
    }
    // Chosen at compile time: a type derived from IActivable closes through its own Disable, and
    // other types are simply set inactive.
    if constexpr (std::derived_from<PopUp, IActivable>) {
        popUp->Disable();
    } else {
        popUp->SetActive(false);
    }
}

}  // namespace

COMPONENT(PopUpManager)

template <class PopUp, class... Args, class Handler>
void PopUpManager::SetUp(const Ref<PopUp>& popUp, Signal<Args...>& signal, Handler handler) {
    if (popUp) {
        Hide(popUp);
        signal.Add(this, std::move(handler));
        // Stored as pointers to the common base, because the signals differ in their argument
        // types.
        heard.push_back(&signal);
    }
}

template <class PopUp>
void PopUpManager::SetUp(const Ref<PopUp>& popUp, Signal<>& signal) {
    SetUp(popUp, signal, [popUp] { popUp->Enable(); });
}

template <class CardData>
void PopUpManager::SetUpCard(const Ref<AUiPopUpShopCard<CardData>>& popUp, Signal<Shared<CardData>>& signal,
                             const Ref<AUiPopUpShopCard<CardData>>& replaced) {
    // The handler keeps its own copies of both references, as it outlives this call.
    SetUp(popUp, signal, [popUp, replaced](const Shared<CardData>& data) {
        // The offer closes before its result opens, and Enable precedes Init, as the card popups'
        // contract asks.
        Hide(replaced);
        popUp->Enable();
        popUp->Init(data);
    });
}

void PopUpManager::OnCreate() {
    SetUpNotices();
    SetUpCard(uiPopUpBuyMonsterPiece, UiSignalsShop::_OnClickBuyMonsterPiece);
    SetUpCard(uiPopUpBuyMonsterPack, UiSignalsShop::_OnClickBuyMonsterPack);
    SetUpCard(uiPopUpObtainedMonsterPiece, UiSignalsShop::_OnObtainedMonsterPiece, uiPopUpBuyMonsterPiece);
    SetUpCard(uiPopUpObtainedMonsterPack, UiSignalsShop::_OnObtainedMonsterPack, uiPopUpBuyMonsterPack);
    SetUpCard(uiPopUpObtainedRealPurchaseVertical, UiSignalsShop::_OnObtainedRealPurchaseVertical);
    SetUpCard(uiPopUpObtainedRealPurchaseHorizontal, UiSignalsShop::_OnObtainedRealPurchaseHorizontal);
    SetUp(uiPopUpNotEnoughMonsterCoins, UiSignalsShop::_OnNotEnoughMonsterCoin);
    SetUp(uiPopUpNotEnoughScareGems, UiSignalsShop::_OnNotEnoughScareGem);
    SetUp(uiFirstTimeLobby, UiSignals::_OnFirstTimeLobby);
    SetUp(uiLastMonster, UiSignals::_OnLastMonster);
    SetUp(uiPopUpReleaseMonster, UiSignals::_OnReleaseMonster);
    // No Enable is needed here, since AddGemsAndCoins shows the popup itself.
    SetUp(uiPopUpPurchaseOldUser, SignalsVantorService::_OnPurchaseOldUser,
          [this](int gems, int coins) { uiPopUpPurchaseOldUser->AddGemsAndCoins(gems, coins); });
    SetUp(uiAdConsent, UiSignals::_OnAdConsent);
    SetUp(uiPopUpExitToMenuFromMonsterCreator, UiSignals::_OnExitCreation);
    SetUp(uiPopUpDailyRewards, UiSignals::_OnShowDailyRewards);
    SetUp(uiPopUpUserAge, UiSignals::_OnShowAgeConsent,
          [this](const CompletionSource<int>& age) { uiPopUpUserAge->OpneAskAge(age); });
}

void PopUpManager::SetUpNotices() {
    SetUp(popUpNewVersion, SignalsVantorService::_OnNeedNewVersion, [this] { popUpNewVersion->SetActive(true); });
    // The notice follows the flag both ways: false shows it and true hides it again.
    SetUp(popUpNoInternet, SignalsVantorService::_OnHasConexion,
          [this](bool hasConexion) { popUpNoInternet->SetActive(!hasConexion); });
    SetUp(popUpLoginFailed, SignalsVantorService::_OnLoginFailed, [this] { popUpLoginFailed->SetActive(true); });
    SetUp(popUpNoBrowser, Application::onPageNotOpened, [this] { popUpNoBrowser->SetActive(true); });
    SetUp(popUpNotSaved, UiSignalsShop::_OnPurchaseNotSaved, [this] { popUpNotSaved->SetActive(true); });

    if (popUpNewVersion) {
        popUpNewVersion->AddOnConfirm(&Application::Quit);
    }
    // These four only close on confirm, while the new version notice quits the application. The
    // lambda copies `notice`, since the loop's list is gone by the time a button is pressed.
    for (const Ref<ConfirmationPopUp>& notice : {popUpNoInternet, popUpLoginFailed, popUpNoBrowser, popUpNotSaved}) {
        if (notice) {
            notice->AddOnConfirm([notice] { Hide(notice); });
        }
    }
}

void PopUpManager::OnEnable() {
    UiSignalsShop::_OnNavigateToTab.Add(this, &PopUpManager::OnNavigateToTab);
    heard.push_back(&UiSignalsShop::_OnNavigateToTab);
}

void PopUpManager::OnDisable() {
    // The exchange leaves `heard` empty, so a second disable has nothing to detach.
    for (SignalBase* signal : std::exchange(heard, {})) {
        signal->RemoveAll(this);
    }
}

// Closes the offers and the short-balance notices, and leaves the popups that hand something over
// as they are.
void PopUpManager::OnNavigateToTab() {
    Hide(uiPopUpNotEnoughMonsterCoins);
    Hide(uiPopUpNotEnoughScareGems);
    Hide(uiPopUpBuyMonsterPiece);
    Hide(uiPopUpBuyMonsterPack);
}

}  // namespace zibbo
