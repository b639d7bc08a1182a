#include "services/login/VantorGooglePlayGames.h"

#include "backend/Backend.h"

namespace zibbo {

Task<VantorGooglePlayGames*> VantorGooglePlayGames::Login() {
    backend::GameAccount& account = backend::Backend().gameAccount;
    account.Activate();
    if (co_await account.Authenticate() || co_await account.ManuallyAuthenticate()) {
        co_return Conclude(co_await account.RequestServerSideAccess(true));
    }
    co_return Conclude(std::nullopt);
}

}  // namespace zibbo
