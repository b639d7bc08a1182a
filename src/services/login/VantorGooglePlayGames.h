#pragma once

#include "services/login/SignInProvider.h"

namespace zibbo {

/// Signs in with the device's game account. Its token is a code that works once.
class VantorGooglePlayGames : public SignInProvider<VantorGooglePlayGames> {
public:
    Task<VantorGooglePlayGames*> Login();

private:
    friend SignInProvider;
    VantorGooglePlayGames() = default;
};

}  // namespace zibbo
