#pragma once

#include "core/Game.h"

namespace zibbo {

/// The player's age: asked once for each installation, then stored.
class VantorConsentInformationUserAge {
public:
    static constexpr const char* USER_AGE = "USER_AGE";

    static VantorConsentInformationUserAge& Build();
    Task<VantorConsentInformationUserAge*> Update();
    int UserAge() const { return userAge; }

private:
    VantorConsentInformationUserAge() = default;

    int userAge = 0;
};

}  // namespace zibbo
