#include "services/login/VantorPlayGames.h"

#include "backend/Backend.h"

namespace zibbo {

Task<VantorPlayGames*> VantorPlayGames::Login() {
    backend::PlayerAccounts& accounts = backend::Backend().playerAccounts;
    const CompletionSource<bool> outcome;
    accounts.signedIn.Add(this, [outcome, &accounts] { outcome.SetResult(accounts.IsSignedIn()); });
    accounts.signInFailed.Add(this, [outcome](const std::string& failure) {
        Log::Info("[VantorPlayGames][OnSignInFailed] failedException.Message: {}", failure);
        outcome.SetResult(false);
    });
    accounts.StartSignIn();
    const bool succeeded = co_await outcome;
    accounts.signedIn.RemoveAll(this);
    accounts.signInFailed.RemoveAll(this);
    co_return Conclude(succeeded ? std::optional(accounts.AccessToken()) : std::nullopt);
}

}  // namespace zibbo
