#pragma once

#include "core/Game.h"

namespace zibbo {

/// Makes the player known to the player services, through the device's game account.
struct VantorServiceInicilicerLogin {
    /// Keys of stored settings.
    static constexpr const char* PLAYER_ID = "PLAYER_ID";
    static constexpr const char* GOOGLE_PLAYER_TOKEN = "GOOGLE_PLAYER_TOKEN";
    static constexpr const char* APPLE_PLAYER_TOKEN = "APPLE_PLAYER_TOKEN";
    static constexpr const char* VANTOR_PLAYER_TOKEN = "VANTOR_PLAYER_TOKEN";

    /// True when the player is signed in.
    static Task<bool> InitializeAndLogin(bool reTry);
    /// A line of the development log of the start-up.
    static void Trace(const std::string& step);
};

}  // namespace zibbo
