#pragma once

#include "services/login/SignInProvider.h"

namespace zibbo {

/// Signs in with an account of the player services themselves.
class VantorPlayGames : public SignInProvider<VantorPlayGames> {
public:
    Task<VantorPlayGames*> Login();

private:
    friend SignInProvider;
    VantorPlayGames() = default;
};

}  // namespace zibbo
