#pragma once

#include "services/login/SignInProvider.h"

namespace zibbo {

struct AppleLoginData {
    std::string Signature = NO_TOKEN;
    std::string TeamPlayerID;
    std::string Salt;
    std::string PublicKeyUrl;
    std::uint64_t Timestamp = 0;
};

/// The Game Center provider, which never signs anyone in.
class VantorAppleGameCenter : public SignInProvider<VantorAppleGameCenter> {
public:
    Task<VantorAppleGameCenter*> Login() {
        data = {};
        co_return Conclude(std::nullopt);
    }
    const AppleLoginData& Data() const { return data; }

private:
    friend SignInProvider;
    VantorAppleGameCenter() = default;

    AppleLoginData data;
};

}  // namespace zibbo
