#include "services/login/VantorServiceInicilicerLogin.h"

#include "backend/Backend.h"
#include "core/AppDevelopFlag.h"
#include "engine/storage/Settings.h"
#include "services/login/VantorGooglePlayGames.h"

namespace zibbo {

Task<bool> VantorServiceInicilicerLogin::InitializeAndLogin(bool reTry) {
    Trace(fmt::format("reTry: {}", reTry));
    for (const char* key : {GOOGLE_PLAYER_TOKEN, APPLE_PLAYER_TOKEN, VANTOR_PLAYER_TOKEN}) {
        Settings::SetString(key, NO_TOKEN);
    }
    backend::Authentication& authentication = backend::Backend().authentication;
    if (!authentication.IsInitialized()) {
        co_await authentication.Initialize();
    }
    const VantorGooglePlayGames* account = co_await VantorGooglePlayGames::Build().Login();
    if (!account->IsSignedIn()) {
        co_return false;
    }
    try {
        co_await authentication.SignInWithGameAccount(account->Token());
    } catch (const backend::ServiceError&) {
        Log::CurrentException("VantorServiceInicilicerLogin");
        co_return false;
    }
    Settings::SetString(PLAYER_ID, authentication.PlayerId());
    co_return true;
}

void VantorServiceInicilicerLogin::Trace(const std::string& step) {
    if (AppDevelopFlag::LOG_SERVICE_INICILICER_LOGIN) {
        Log::Info("[VantorServiceInicilicer] {}", step);
    }
}

}  // namespace zibbo
