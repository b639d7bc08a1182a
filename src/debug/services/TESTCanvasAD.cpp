/*
 * Starts the matching analytics impression and shows an advert at each advert button's click, and
 * appends the log lines heard while enabled to a text.
 */
#include "debug/services/TESTCanvasAD.h"

#include "debug/overlay/DebugLogCanvas.h"
#include "debug/services/TestAdverts.h"
#include "services/analytics/AnalitycsManager.h"

namespace zibbo::test {

namespace {

// Touches only the log, so a status that arrives after the canvas has gone does no harm.
void OnAdComplete(std::string_view status) {
    Log::Info("[TESTCanvasAD] - OnAdComplete: {}", status);
}

void OnBtnAdRewarded() {
    Log::Info("[TESTCanvasAD] --OnBtnAdRewarded--");
    AnalitycsManager::StartAdRewardedImpresion("Test:OnBtnAdRewarded");
    ShowAdvert(AdManager::Type::REWARDED_VIDEO, OnAdComplete);
}

void OnBtnAdInterstitial() {
    Log::Info("[TESTCanvasAD] --OnBtnAdInterstitial--");
    AnalitycsManager::StartAdIntersitialImpresion("Test:OnBtnAdInterstitial");
    ShowAdvert(AdManager::Type::INTERSTITIAL, OnAdComplete);
}

}  // namespace

COMPONENT(TESTCanvasAD)

void TESTCanvasAD::OnStart() {
    btnAdRewarded->onClick.Add(this, [] { OnBtnAdRewarded(); });
    btnAdInterstitial->onClick.Add(this, [] { OnBtnAdInterstitial(); });
    btnClearConsole->onClick.Add(this, [this] { textConsole->SetText(""); });
}

void TESTCanvasAD::OnEnable() {
    // Added under this owner, which OnDisable removes. Otherwise turning the canvas off and on
    // would leave two listeners and print each line twice.
    Log::OnLine().Add(this, [this](Log::Level, const std::string& message) {
        textConsole->SetText(textConsole->text + DebugLogCanvas::ForScreen(message) + "\n");
    });
}

}  // namespace zibbo::test
