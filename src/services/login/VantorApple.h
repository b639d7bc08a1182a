#pragma once

#include "backend/Accounts.h"
#include "services/login/SignInProvider.h"

namespace zibbo {

/// Signs in with an Apple id: by the cached credential, or else quietly, or else by asking the player.
class VantorApple : public SignInProvider<VantorApple> {
public:
    Task<VantorApple*> Login();
    /// Must be called every frame while a login runs.
    static void Update();
    /// Forgets the cached credential and the last outcome.
    void Crear();

private:
    friend SignInProvider;
    VantorApple() = default;

    Task<std::optional<std::string>> CheckCachedCredential();
    Task<std::optional<std::string>> ExtractToken(Task<backend::AppleCredential> login, bool lastAttempt);

    Shared<backend::AppleAuthManager> manager;
};

}  // namespace zibbo
