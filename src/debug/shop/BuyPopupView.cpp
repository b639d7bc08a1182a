/*
 * Opens on the buy signal and, for an advert offer, shows a rewarded advert, saves the piece as
 * bought and hides itself. Every offer starts from a closed popup.
 */
#include "debug/shop/BuyPopupView.h"

#include "core/D.h"
#include "core/signals/UiSignalsMonsterCreator.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/cloud/CloudSaveManager.h"

namespace zibbo::test {

COMPONENT(BuyPopupView)

void BuyPopupView::OnCreate() {
    node->SetActive(false);
    UiSignalsMonsterCreator::_OnClickBuyWithData.Add(this, &BuyPopupView::Show);
    btnClose->onClick.Add(this, &BuyPopupView::Close);
}

void BuyPopupView::Close() {
    // Drops the click handlers as well as hiding the button, so the next offer starts with none.
    const auto reset = [this](const Ref<Button>& button, const char* name) {
        button->node->SetActive(false);
        button->node->SetName(name);
        button->onClick.RemoveAll(this);
    };
    node->SetActive(false);
    reset(btnBuyWithCoins, "BuyWithCoins");
    reset(btnBuyWithGems, "BuyWithGems");
    reset(btnBuyWithAd, "BuyWithAd");
}

void BuyPopupView::Show(const PieceAvailable& buyData) {
    // Clears what the last offer left. Without it, a second advert offer would add its handler
    // beside the first, and one click would act for both pieces.
    Close();
    node->SetActive(true);
    if (buyData.pieceAvailableType == PieceAvailableType::AD) {
        btnBuyWithAd->node->SetActive(true);
        btnBuyWithAd->onClick.Add(this, [this, label = buyData.pieceId] { OnClickAd(label); });
    } else {
        EnabeButtonForPurchase(buyData);
    }
}

void BuyPopupView::OnClickAd(const std::string& label) {
    AnalitycsManager::StartAdRewardedImpresion("Test clisk " + label);
    AdManager::Instance->Show(AdManager::Type::REWARDED_VIDEO,
                              [self = Ref<BuyPopupView>(this), label](AdManager::Status status) {
                                  if (self) {
                                      self->OnAdEnded(status, label);
                                  }
                              });
}

// The label is a copy, since it is needed until the save is done. The popup stays open when the
// advert or the save fails.
Task<> BuyPopupView::OnAdEnded(AdManager::Status status, std::string label) {
    if (status != AdManager::Status::SUCCESS) {
        D::Print(fmt::format("e## El estado: {} no esta controlado", EnumName(status)));
        co_return;
    }
    const bool isSaved = co_await CloudSaveManager::Instance->SaveAdPurchased(label);
    if (isSaved && IsAlive()) {
        node->SetActive(false);
    }
}

}  // namespace zibbo::test
