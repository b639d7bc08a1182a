/*
 * Sets up one grid card according to its item type and keeps a single one of its buttons visible
 * through ShowLook. Pieces are sold through a popup and listen for purchases made elsewhere, gems
 * go to the store, the free gem is handed to a helper component, and social rewards are claimed
 * from the server. The social claim runs as two chained coroutines, which check that the card
 * still exists after each wait before touching it.
 */
#include "shop/cards/UiShopItemVerticalCardController.h"

#include "core/signals/UiSignalsShop.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/cloud/CloudCodeManager.h"
#include "services/config/RemoteConfigManager.h"
#include "shop/cards/UiShopItemVerticalDailyRewardsShopController.h"
#include "shop/currency/PrintDailyRewards.h"
#include "shop/rewards/SocialRewardProcesor.h"

namespace zibbo {

COMPONENT(UiShopItemVerticalCardController)

void UiShopItemVerticalCardController::Init(const ShopItemData& item) {
    data = GetShopItemVerticalCardData(item);
    ShowFace(item);
    // With a null look no button matches, so all are hidden until a branch below picks one. A
    // branch that picks none leaves them hidden.
    ShowLook({});
    if (item.type == ShopItemType::FOLLOW) {
        imageButtonIcon->sprite = imageButtonIconPurchased->sprite = item.ImageButtonIconSprite;
        // Without an entry of its own, the button keeps the text it already has.
        if (!item.buttonText.empty()) {
            socialButtonText->SetEntry(item.buttonText);
        }
        InitSocialEvents(item.purchaseId);
    } else if (item.type == ShopItemType::CURRENCY) {
        InitCurrency();
    } else {
        InitPiece();
    }
}

void UiShopItemVerticalCardController::InitPiece() {
    if (data->IsPurchased) {
        ShowLook(btnPurchased);
    } else {
        EnabelButonBuy(data->PurchaseData->currencyType);
    }
    SetTapAction([this] {
        itemToBuy = this;
        UiSignalsShop::OnClickBuyMonsterPiece(data);
        AnalitycsManager::SendStoreItemDetailsImpressions({data->PurchaseId});
    });
    // Also while the card is hidden, as it is when the creator sells its piece.
    UiSignalsShop::_OnObtainedMonsterPiece.Add(
        this, [this](const Shared<ShopItemVerticalCardData>& piece) { OnObtainedMonsterPiece(*piece); });
    // A pack can contain this card's piece, so both signals end in the same handler, which needs
    // just the part that the two data types share.
    UiSignalsShop::_OnObtainedMonsterPack.Add(
        this, [this](const Shared<ShopItemHorizontalCardData>& pack) { OnObtainedMonsterPiece(*pack); });
}

void UiShopItemVerticalCardController::OnObtainedMonsterPiece(const PricedCardData& obtained) {
    const std::vector<std::string>& pieces = data->PurchaseData->rewards;
    // The card is owned if the same item was bought or if the two reward lists have a piece in
    // common. A card with rewards {a} and a pack with {a, b} share a, so the search stops before
    // the end and the card turns to purchased. A pack with {b, c} leaves it as it is.
    if (Sells(obtained) || std::ranges::find_first_of(pieces, obtained.PurchaseData->rewards) != pieces.end()) {
        ShowLook(btnPurchased);
    }
}

void UiShopItemVerticalCardController::InitCurrency() {
    // Purchase data tells a paid pack from the free gem, which has none and is recognised by its
    // id.
    if (const Shared<PurchaseData> purchase = data->PurchaseData) {
        ShowLook(btnPurchaseWithCoin);
        // The coin button doubles as the real-money button here, with the store price in its coin
        // label.
        ShowStorePrice(amountCoins, *purchase);
        amountItems->SetText(fmt::format("x {}", purchase->rewardsAmount.at(0)));
        // The shared pointer is captured by value, which keeps the purchase data alive for as long
        // as the action exists.
        SetTapAction([this, purchase] {
            StartRealPurchase(*purchase);
            AnalitycsManager::SendStoreItemDetailsImpressions({purchase->purchaseId});
        });
    } else if (data->PurchaseId == "SCARE_GEM_FREE") {
        // This amount stands unless the configuration lists a shop reward, in which case the Init
        // below overwrites it.
        amountItems->SetText(fmt::format("x {}", data->PrevAmount));
        const auto freeGem = node->Add<UiShopItemVerticalDailyRewardsShopController>();
        freeGem->Init(freeReward, btnPurchased, amountItems, freeWaitForFreeReward);
        SetTapAction([freeGem] { freeGem->OnTap(); });
    }
}

void UiShopItemVerticalCardController::CompleteBuy() {
    itemToBuy = {};
    ShowLook(btnPurchased);
}

void UiShopItemVerticalCardController::EnabelButonBuy(CurrencyType currency) {
    const bool gems = currency == CurrencyType::SCARE_GEM;
    // Any other currency is logged and gets no button, so a card coming from Init keeps them all
    // hidden.
    if (!gems && currency != CurrencyType::MONSTER_COIN) {
        Log::Error("CurrencyType, no controlada !");
        return;
    }
    ShowLook(gems ? btnPurchaseWithGem : btnPurchaseWithCoin);
    ShowPreviousAmount(gems ? prevAmountGems : prevAmountCoins, data->PrevAmount);
    (gems ? amountGems : amountCoins)->SetText(std::to_string(data->PurchaseData->amount));
}

void UiShopItemVerticalCardController::OnObtainedRealPurchase() {
    UiSignalsShop::OnObtainedRealPurchaseVertical(data);
}

void UiShopItemVerticalCardController::ShowLook(const Ref<Node>& look) {
    for (const Ref<Node>& button : {freeReward, btnPurchaseWithGem, btnPurchaseWithCoin, btnPurchased}) {
        // A button that is not assigned is skipped, so a card may lack the ones it does not use.
        if (button) {
            button->SetActive(button == look);
        }
    }
}

void UiShopItemVerticalCardController::InitSocialEvents(const std::string& purchaseId) {
    if (const auto rewards = RemoteConfigManager::Instance->GetCachedDailyRewardsConfig().socialRewards.rewards;
        !rewards.empty()) {
        // The first configured reward alone is displayed; with an empty list the text stays
        // unchanged.
        amountItems->SetText(fmt::format("x {}", rewards.front().quantity));
    }
    const bool claimed = std::ranges::count(CloudCodeManager::Instance->GetCachedSocialRewardsShop(), purchaseId) > 0;
    ShowLook(claimed ? btnPurchased : freeReward);
    // A claimed reward gets no tap action, so it cannot be posted again from here.
    if (!claimed) {
        SetTapAction([this, purchaseId] { OnClickSocialReward(purchaseId); });
    }
}

// The id is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
Task<> UiShopItemVerticalCardController::OnClickSocialReward(std::string purchaseId) {
    UiSignalsShop::OnShowVignette(true);
    const DailyRewardsDTO answer = co_await CloudCodeManager::Instance->PostSocialRewardsShop(purchaseId);
    // On success the next coroutine lifts the vignette when it is done. After an error it is
    // lifted here, and the free look and the tap action stay, so the player can try again.
    if (answer.error.empty() && IsAlive()) {
        co_await ProcessPurchasedSocialReward(purchaseId, answer);
    } else {
        UiSignalsShop::OnShowVignette(false);
    }
}

Task<> UiShopItemVerticalCardController::ProcessPurchasedSocialReward(std::string socialId, DailyRewardsDTO answer) {
    co_await node->Add<SocialRewardProcesor>()->ProcessReward(
        socialId, RemoteConfigManager::Instance->GetCachedDailyRewardsConfig());
    // The card may have been destroyed during the wait. The lines after this block use parameters
    // and static calls, not members, so they run in either case.
    if (IsAlive()) {
        ShowLook(btnPurchased);
        SetTapAction({});
    }
    UiSignalsShop::OnShowVignette(false);
    // Here -1 leaves the size of the particle burst as authored.
    PrintDailyRewards::ProcessDailyRewards(answer, -1);
    AnalitycsManager::SendFreeReward({FreeRewardType::SOCIAL_REWARD, socialId});
}

}  // namespace zibbo
