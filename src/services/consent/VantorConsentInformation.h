#pragma once

#include "core/Game.h"

namespace zibbo {

/// Whether adverts may be requested on this device. Shows the consent form when the service asks for it.
class VantorConsentInformation {
public:
    static VantorConsentInformation& Build();
    Task<VantorConsentInformation*> Update(int age);
    bool IsConsent() const { return isConsent; }

private:
    VantorConsentInformation() = default;

    bool isConsent = false;
};

}  // namespace zibbo
