/*
 * Signs in with Apple by trying the cheapest way first: the cached token, then a quick login, then
 * the full login. A fresh credential is stored for the next time, while a failed attempt erases
 * the stored pair. Login creates the manager that the later steps and Update use.
 */
#include "services/login/VantorApple.h"

#include "backend/Backend.h"
#include "core/AppDevelopFlag.h"

namespace zibbo {
namespace {

using backend::Backend;

constexpr const char* USER_KEY = "AppleUserIdKey";
constexpr const char* TOKEN_KEY = "AppleTokenIdKey";
constexpr const char* FAILURE = "Retrieving Apple Id Token failed.";

void ClearCache() {
    Backend().credentials.Erase(USER_KEY);
    Backend().credentials.Erase(TOKEN_KEY);
}

void Trace(std::string_view step) {
    if (AppDevelopFlag::LOG_APPLE_LOGIN) {
        Log::Info("[VantorApple] {}", step);
    }
}

}  // namespace

Task<VantorApple*> VantorApple::Login() {
    manager = Backend().appleAccount.CreateManager();
    Trace("checking the cached credential");
    std::optional<std::string> credential = co_await CheckCachedCredential();
    if (!credential) {
        Trace("quick login");
        credential = co_await ExtractToken(manager->QuickLogin(), false);
    }
    if (!credential) {
        Trace("login with Apple id");
        credential = co_await ExtractToken(manager->LoginWithAppleId(true, true), true);
    }
    co_return Conclude(credential);
}

// Does nothing while there is no manager, which Login creates.
void VantorApple::Update() {
    if (const auto current = Build().manager) {
        current->Update();
    }
}

void VantorApple::Crear() {
    ClearCache();
    signedIn = false;
    token.clear();
    message.clear();
}

Task<std::optional<std::string>> VantorApple::CheckCachedCredential() {
    const std::string user = Backend().credentials.Get(USER_KEY).value_or("");
    const std::string cachedToken = Backend().credentials.Get(TOKEN_KEY).value_or("");
    try {
        using enum backend::AppleAuthManager::CredentialState;
        // The cached token counts only while Apple still reports its user as authorized. Without a
        // stored user the service is not asked at all.
        if (!user.empty() && co_await manager->GetCredentialState(user) == Authorized && !cachedToken.empty()) {
            co_return cachedToken;
        }
    } catch (const backend::ServiceError& error) {
        Trace(error.what());
    }
    // User and token go together, so a rejected or incomplete pair is not tried again.
    ClearCache();
    co_return std::nullopt;
}

Task<std::optional<std::string>> VantorApple::ExtractToken(Task<backend::AppleCredential> login, bool lastAttempt) {
    try {
        const backend::AppleCredential credential = co_await login;
        if (credential.isAppleId) {
            Backend().credentials.Set(USER_KEY, credential.user);
            Backend().credentials.Set(TOKEN_KEY, credential.identityToken);
            co_return credential.identityToken;
        }
        message = FAILURE;
    } catch (const backend::ServiceError& error) {
        Trace(error.what());
        // A service error in the quick login leaves no message, because the full login still
        // follows.
        if (lastAttempt) {
            message = FAILURE;
        }
    }
    ClearCache();
    co_return std::nullopt;
}

}  // namespace zibbo
