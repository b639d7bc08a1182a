/*
 * Runs the start-up as one chain of awaited steps, begun when the component is created: network,
 * sign-in, age and consent, remote settings, cloud save, economy. A step that returns false has
 * already reported its failure through FinisWithError, so StartUp simply leaves. Both endings
 * complete one shared completion source, which lets the waiters go on, and the static flag tells
 * them which ending it was. The managers are added to this component's own node, each in place of
 * any earlier one.
 */
#include "services/VantorServiceInicilicer.h"

#include "core/signals/UiSignalsLoadingScreen.h"
#include "core/utils/TextUtils.h"
#include "services/InternetConnectionManager.h"
#include "services/SignalsVantorService.h"
#include "services/cloud/CloudCodeManager.h"
#include "services/cloud/CloudSaveManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/config/ServiceCache.h"
#include "services/consent/VantorConsentInformation.h"
#include "services/consent/VantorConsentInformationUserAge.h"
#include "services/economy/EconomyManager.h"
#include "services/login/VantorServiceInicilicerLogin.h"

namespace zibbo {
namespace {

const std::string LOADING_ENTRY = "VantorServiceInicilicer";
constexpr int CONEXION_RETRIES = 10;

/// Where the loading bar stands after each step.
namespace Progress {
constexpr float OPENED = 0.15F;
constexpr float CONEXION = 0.2F;
constexpr float SIGNED_IN = 0.3F;
constexpr float CONFIGURED = 0.4F;
constexpr float CLOUD_SAVE = 0.7F;
constexpr float ECONOMY = 0.9F;
constexpr float FAILED = 0.95F;
constexpr float DONE = 1;
}  // namespace Progress

constexpr auto& Trace = VantorServiceInicilicerLogin::Trace;

/// Each kind of manager exists once, and waits for the start-up to run it.
template <class Manager>
Ref<Manager> Replace(Node& holder, bool useCache) {
    if (Manager::Instance) {
        Manager::Instance->Destroy();
    }
    // The first argument asks for a manual start: with it set, OnAwake does not call RunByItself,
    // and the steps below decide when a manager runs.
    holder.Add<Manager>()->Init(true, useCache);
    return Manager::Instance;
}

}  // namespace

COMPONENT(VantorServiceInicilicer)

Task<> VantorServiceInicilicer::WaitForInicialization() {
    co_await initializationTaskCompletionSource;
}

void VantorServiceInicilicer::OnDestroy() {
    initialized = false;
    // A fresh source makes later callers wait for the next start-up instead of getting the old
    // result, and turns HasFailed false again.
    initializationTaskCompletionSource = {};
}

Ref<InternetConnectionManager> VantorServiceInicilicer::CreateInternetConnectionManager() {
    return Replace<InternetConnectionManager>(*node, false);
}

Ref<CloudCodeManager> VantorServiceInicilicer::CreateCloudCodeManager(bool useCache) {
    return Replace<CloudCodeManager>(*node, useCache);
}

Ref<RemoteConfigManager> VantorServiceInicilicer::CreateRemoteConfigManager(bool useCache) {
    return Replace<RemoteConfigManager>(*node, useCache);
}

Ref<CloudSaveManager> VantorServiceInicilicer::CreateCloudSaveManager(bool useCache) {
    return Replace<CloudSaveManager>(*node, useCache);
}

Ref<EconomyManager> VantorServiceInicilicer::CreateEconomyManager(bool useCache) {
    return Replace<EconomyManager>(*node, useCache);
}

Task<> VantorServiceInicilicer::StartUp() {
    initialized = false;
    try {
        // The order matters, since each step relies on the one before, and `||` stops at the first
        // that returns false.
        if (!co_await Connect() || !co_await ObtainConsent() || !co_await LoadPlayer()) {
            co_return;
        }
        co_await Delay(200ms);
        UiSignalsLoadingScreen::OnChangeProgress(Progress::DONE);
        UiSignalsLoadingScreen::OnOnEndLoad(LOADING_ENTRY + " -- todo bien");
        // Set before the result, because waiters read the flag as soon as they are let go.
        initialized = true;
        initializationTaskCompletionSource.SetResult(true);
    } catch (const std::exception& error) {
        // An exception from any step ends as an ordinary failure, or the waiters would never be
        // let go.
        FinisWithError(error.what());
        Log::CurrentException(LOADING_ENTRY);
    }
}

Task<bool> VantorServiceInicilicer::Connect() {
    const auto conexion = CreateInternetConnectionManager();
    UiSignalsLoadingScreen::OnStarLoad(LOADING_ENTRY);
    UiSignalsLoadingScreen::OnChangeProgress(Progress::OPENED);
    const bool connected = co_await conexion->WaitForConexion(CONEXION_RETRIES);
    UiSignalsLoadingScreen::OnChangeProgress(Progress::CONEXION);
    if (!connected) {
        FinishWithoutConexion();
        co_return false;
    }

    Trace("sign-in starts");
    const bool signedIn = co_await VantorServiceInicilicerLogin::InitializeAndLogin(true);
    Trace(fmt::format("sign-in ends: {}", signedIn));
    if (!signedIn) {
        SignalsVantorService::OnLoginFailed();
        FinisWithError("Error login");
        co_return false;
    }
    UiSignalsLoadingScreen::OnChangeProgress(Progress::SIGNED_IN);
    co_return true;
}

Task<bool> VantorServiceInicilicer::ObtainConsent() {
    Trace("the age question starts");
    // The age comes first because the consent update below takes it as its argument.
    const int age = (co_await VantorConsentInformationUserAge::Build().Update())->UserAge();
    Trace(fmt::format("the age question ends: {}", age));

    Trace("consent starts");
    const bool consent = (co_await VantorConsentInformation::Build().Update(age))->IsConsent();
    Trace(fmt::format("consent ends: {}", consent));
    if (!consent) {
        FinisWithError("Error Conset");
    }
    co_return consent;
}

Task<bool> VantorServiceInicilicer::LoadPlayer() {
    CreateCloudCodeManager(false);
    const auto config = CreateRemoteConfigManager(false);
    // Cleared first, so that the check after the fetch can tell a run that brought no key.
    util = -1;
    // Run hands over the key as Base64 text, and the callback both stores the number and returns
    // it. The text "NDI=" decodes to "42", so util becomes 42.
    co_await config->Run(
        [this](const std::string& text) { return util = TextUtils::ParseInt(TextUtils::DecodeBase64(text)); });
    UiSignalsLoadingScreen::OnChangeProgress(Progress::CONFIGURED);
    // A missing key is only logged. What decides whether the start-up goes on is the cache check
    // that follows, so a failed fetch is survived when an earlier run left a cache.
    if (util < 1) {
        Log::Info("Modal de Clave !");
    }
    if (!config->HasCache()) {
        FinishWithoutConexion();
        co_return false;
    }
    // After a failed fetch, the key of the last good one still holds.
    util = ServiceCache::StoredKey();

    const auto cloudSave = CreateCloudSaveManager(false);
    const bool loaded = co_await cloudSave->Run(util);
    UiSignalsLoadingScreen::OnChangeProgress(Progress::CLOUD_SAVE);
    // Looked at before the result of the cloud save, so a player who needs a new version is told
    // so even when the save could not be loaded.
    if (config->NeedNewVersion()) {
        SignalsVantorService::OnNeedNewVersion();
        FinisWithError("Need New Version");
        co_return false;
    }
    if (!loaded) {
        FinishWithoutConexion();
        co_return false;
    }

    // Nothing is read from this run, so only an exception here makes the start-up fail.
    co_await CreateEconomyManager(false)->Run(util);
    UiSignalsLoadingScreen::OnChangeProgress(Progress::ECONOMY);
    co_return true;
}

// Serves more than a missing network: absent remote settings and a cloud save that did not load
// are reported to the player in the same way.
void VantorServiceInicilicer::FinishWithoutConexion() {
    SignalsVantorService::OnHasConexion(false);
    FinisWithError("Error no conexion");
}

void VantorServiceInicilicer::FinisWithError(const std::string& message) {
    UiSignalsLoadingScreen::OnChangeProgress(Progress::FAILED);
    Guarded([] { SignalsVantorService::OnFaillServicesInicialicer(); });
    UiSignalsLoadingScreen::OnOnEndLoad(LOADING_ENTRY + " -- " + message);
    Log::Error(message);
    initialized = false;
    // Comes last, when the signal has been sent, the loading entry closed and the flag cleared, so
    // waiters find the failure fully reported.
    initializationTaskCompletionSource.SetResult(false);
}

}  // namespace zibbo
