/*
 * Signs a player in without leaving the machine, through a game account, an accounts service and
 * an Apple-style manager. Each waits at least one step before it answers and then looks at the
 * sign-in outage, so a failure switched on during the wait still counts. The manager answers only
 * when its owner calls Update; the others go by the engine's frames or the server's own wait.
 */
#include "backend/local/device/LocalAccounts.h"

namespace backend {
namespace {

class LocalAppleAuthManager : public AppleAuthManager, public std::enable_shared_from_this<LocalAppleAuthManager> {
public:
    explicit LocalAppleAuthManager(const Server& shared) : server(shared) {}

    Task<CredentialState> GetCredentialState(std::string user) override {
        co_await NextUpdate();
        co_return user == USER ? CredentialState::Authorized : CredentialState::NotFound;
    }
    Task<AppleCredential> QuickLogin() override {
        co_await NextUpdate();
        co_return AppleCredential{true, USER, Server::NewToken()};
    }
    Task<AppleCredential> LoginWithAppleId(bool /*includeFullName*/, bool /*includeEmail*/) override {
        return QuickLogin();
    }
    // A fresh source is put in place before the old one is completed, so a request begun by a
    // resumed waiter waits for the following update.
    void Update() override { std::exchange(updated, {}).SetResult(); }

private:
    static constexpr const char* USER = "local-user";

    // Shared by the requests above, which stay pending for as long as nobody calls Update.
    Task<> NextUpdate() {
        co_await updated;
        if (server.IsDown(Outage::signin)) {
            throw ServiceError(ServiceError::UNREACHABLE, "The identity provider is unreachable");
        }
    }

    const Server& server;
    engine::CompletionSource<> updated;
};

}  // namespace

Task<bool> LocalGameAccount::Authenticate() {
    co_await engine::NextFrame();
    // False without an earlier Activate, and a failed attempt also clears an earlier success.
    authenticated = active && !server.IsDown(Outage::signin);
    co_return authenticated;
}

Task<std::string> LocalGameAccount::RequestServerSideAccess(bool /*forceRefresh*/) {
    co_await server.Reach(Outage::signin);
    if (!authenticated) {
        throw ServiceError(ServiceError::NOT_SIGNED_IN, "The game account is not signed in");
    }
    // The shared set remembers the code as it is handed out.
    co_return *server.accessCodes.insert(Server::NewToken()).first;
}

Task<> LocalPlayerAccounts::SignIn() {
    co_await engine::NextFrame();
    if (server.IsDown(Outage::signin)) {
        // StartSignIn drops the task, so the outcome is told through signals and not by an
        // exception.
        signInFailed("The accounts service is unreachable");
    } else {
        // Set before the signal, so that a handler can already read AccessToken.
        token = Server::NewToken();
        signedIn();
    }
}

Shared<AppleAuthManager> LocalAppleAccount::CreateManager() {
    return std::make_shared<LocalAppleAuthManager>(server);
}

std::optional<std::string> LocalCredentialStorage::Get(const std::string& key) const {
    const auto found = secrets.find(key);
    return found == secrets.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace backend
