/*
 * Gives each advert button its handler and keeps a label in step with the stored test switch.
 */
#include "debug/services/ADCanvasDebugControllerTEST.h"

#include "backend/Backend.h"
#include "debug/services/TestAdverts.h"
#include "engine/storage/Settings.h"
#include "services/analytics/AnalitycsManager.h"

namespace zibbo::test {

COMPONENT(ADCanvasDebugControllerTEST)

void ADCanvasDebugControllerTEST::OnCreate() {
    btnInspectorAD->onClick.Add(this, [] { OnInspectorAD(); });
    btnEnableDebugAD->onClick.Add(this, &ADCanvasDebugControllerTEST::OnEnableDebugAD);
    btnIntersitialAD->onClick.Add(this, [] { Show(AdManager::Type::INTERSTITIAL, "OnShowInspectorAD"); });
    btnRewardedAD->onClick.Add(this, [] { Show(AdManager::Type::REWARDED_VIDEO, "OnShowRewardedAD"); });
    // Puts the stored state on the label before the first click.
    ShowSwitch();
}

void ADCanvasDebugControllerTEST::OnEnableDebugAD() const {
    // The key's presence is the switch, so turning it off deletes the key. Writing 0 instead would
    // still read as on in ShowSwitch.
    if (Settings::Has(AdManager::AD_DEBUG)) {
        Settings::Delete(AdManager::AD_DEBUG);
    } else {
        Settings::SetInt(AdManager::AD_DEBUG, 1);
    }
    ShowSwitch();
}

void ADCanvasDebugControllerTEST::ShowSwitch() const {
    textEnableDebugAD->SetText(Settings::Has(AdManager::AD_DEBUG) ? "AD_TEST:\n<b><color=#3ab23a>[ON]</color></b>"
                                                                  : "AD_TEST:\n<b><color=#ea4738>[OFF]</color></b>");
}

// The click handler drops the task, so nobody would see a failure. It is caught here and logged.
Task<> ADCanvasDebugControllerTEST::OnInspectorAD() {
    try {
        co_await backend::Backend().adverts.OpenInspector();
    } catch (const std::exception& error) {
        Log::Info("[ADCanvasDebugControllerTEST][OnInspectorAD] MobileAds.OpenAdInspector error: {}", error.what());
    }
}

void ADCanvasDebugControllerTEST::Show(AdManager::Type type, const std::string& name) {
    AnalitycsManager::StartAdRewardedImpresion(fmt::format("Test:{0}{0}", name));
    // The callback owns a copy of the name, because the status can arrive after this call has
    // returned and the caller's string has gone.
    ShowAdvert(type, [name](std::string_view status) {
        Log::Warning("[ADCanvasDebugControllerTEST][{}] status: {}", name, status);
    });
}

}  // namespace zibbo::test
