/*
 * Supplies the player's age from the stored setting or, when there is none, from a completion
 * source sent out with a signal.
 */
#include "services/consent/VantorConsentInformationUserAge.h"

#include "core/signals/UiSignals.h"
#include "engine/storage/Settings.h"

namespace zibbo {

VantorConsentInformationUserAge& VantorConsentInformationUserAge::Build() {
    static VantorConsentInformationUserAge instance;
    return instance;
}

Task<VantorConsentInformationUserAge*> VantorConsentInformationUserAge::Update() {
    if (Settings::Has(USER_AGE)) {
        userAge = Settings::GetInt(USER_AGE, -1);
    } else {
        const CompletionSource<int> answer;
        UiSignals::OnShowAgeConsent(answer);
        // Waits here until the receiver of the signal completes the source.
        userAge = co_await answer;
    }
    Settings::SetInt(USER_AGE, userAge);
    co_return this;
}

}  // namespace zibbo
