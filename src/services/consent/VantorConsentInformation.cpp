/*
 * Decides whether adverts may be requested. While the consent status is still open, Update
 * refreshes it and shows a form if one is required; then it keeps the service's answer, or false
 * after a service error.
 */
#include "services/consent/VantorConsentInformation.h"

#include "backend/Backend.h"
#include "core/AppConstant.h"

namespace zibbo {

VantorConsentInformation& VantorConsentInformation::Build() {
    static VantorConsentInformation instance;
    return instance;
}

Task<VantorConsentInformation*> VantorConsentInformation::Update(int age) {
    using enum backend::Consent::Status;
    backend::Consent& consent = backend::Backend().consent;
    try {
        if (consent.CurrentStatus() != NotRequired && consent.CurrentStatus() != Obtained) {
            // The flag is true only below the minimum age, so a player of exactly that age passes
            // false.
            co_await consent.Update(age < AppConstant::CONSET_MIN_AGE);
            co_await consent.LoadAndShowFormIfRequired();
        }
        isConsent = consent.CanRequestAds();
    } catch (const backend::ServiceError& error) {
        Log::Error(error.what());
        isConsent = false;
    }
    co_return this;
}

}  // namespace zibbo
