#pragma once

#include "core/popups/ConfirmationPopUp.h"
#include "core/signals/UiSignalsShop.h"
#include "services/consent/UiPopUpUserAge.h"
#include "shop/popups/AUiPopUpGrant.h"
#include "shop/popups/AUiPopUpShopCard.h"
#include "shop/popups/UiPopUpExitToScene.h"
#include "shop/popups/UiPopUpReleaseMonster.h"

namespace zibbo {

/// Hides a scene's popups, and shows each one when its signal is raised. A popup that is left out is not listened for.
/// The notices that the start-up, the desktop and the purchases need belong to the manager on the persistent root, and
/// to no scene's.
class PopUpManager : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    /// For good: once enabled again, it hears only the shop's tabs.
    void OnDisable() override;

private:
    using VerticalCardPopUp = AUiPopUpShopCard<ShopItemVerticalCardData>;
    using HorizontalCardPopUp = AUiPopUpShopCard<ShopItemHorizontalCardData>;

    void SetUpNotices();
    template <class PopUp, class... Args, class Handler>
    void SetUp(const Ref<PopUp>& popUp, Signal<Args...>& signal, Handler handler);
    template <class PopUp>
    void SetUp(const Ref<PopUp>& popUp, Signal<>& signal);
    template <class CardData>
    void SetUpCard(const Ref<AUiPopUpShopCard<CardData>>& popUp, Signal<Shared<CardData>>& signal,
                   const Ref<AUiPopUpShopCard<CardData>>& replaced = {});
    void OnNavigateToTab();

    Ref<ConfirmationPopUp> popUpNewVersion;
    Ref<ConfirmationPopUp> popUpNoInternet;
    Ref<ConfirmationPopUp> popUpLoginFailed;
    /// Tells the grown-up that a web page could not be opened.
    Ref<ConfirmationPopUp> popUpNoBrowser;
    /// Tells that a purchase could not be written on this device.
    Ref<ConfirmationPopUp> popUpNotSaved;
    Ref<VerticalCardPopUp> uiPopUpBuyMonsterPiece;
    Ref<HorizontalCardPopUp> uiPopUpBuyMonsterPack;
    Ref<VerticalCardPopUp> uiPopUpObtainedMonsterPiece;
    Ref<HorizontalCardPopUp> uiPopUpObtainedMonsterPack;
    Ref<VerticalCardPopUp> uiPopUpObtainedRealPurchaseVertical;
    Ref<HorizontalCardPopUp> uiPopUpObtainedRealPurchaseHorizontal;
    Ref<UiPopUpBase> uiPopUpNotEnoughMonsterCoins;
    Ref<UiPopUpBase> uiPopUpNotEnoughScareGems;
    Ref<UiPopUpBase> uiFirstTimeLobby;
    Ref<UiPopUpBase> uiLastMonster;
    Ref<UiPopUpReleaseMonster> uiPopUpReleaseMonster;
    Ref<AUiPopUpGrant> uiPopUpPurchaseOldUser;
    Ref<UiPopUpBase> uiAdConsent;
    Ref<UiPopUpExitToScene> uiPopUpExitToMenuFromMonsterCreator;
    Ref<UiPopUpBase> uiPopUpDailyRewards;
    Ref<UiPopUpUserAge> uiPopUpUserAge;
    FIELDS(popUpNewVersion, popUpNoInternet, popUpLoginFailed, popUpNoBrowser, popUpNotSaved, uiPopUpBuyMonsterPiece,
           uiPopUpBuyMonsterPack, uiPopUpObtainedMonsterPiece, uiPopUpObtainedMonsterPack,
           uiPopUpObtainedRealPurchaseVertical, uiPopUpObtainedRealPurchaseHorizontal, uiPopUpNotEnoughMonsterCoins,
           uiPopUpNotEnoughScareGems, uiFirstTimeLobby, uiLastMonster, uiPopUpReleaseMonster, uiPopUpPurchaseOldUser,
           uiAdConsent, uiPopUpExitToMenuFromMonsterCreator, uiPopUpDailyRewards, uiPopUpUserAge)

    std::vector<SignalBase*> heard;
};

}  // namespace zibbo
