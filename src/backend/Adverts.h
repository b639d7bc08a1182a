#pragma once

#include "backend/Service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

/// The decision, kept for this device, on whether adverts may be requested.
class Consent : public Service {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };

    virtual Status CurrentStatus() const = 0;
    virtual Task<> Update(bool underAgeOfConsent) = 0;
    /// Completes when the form is dismissed, or at once when none is required.
    virtual Task<> LoadAndShowFormIfRequired() = 0;
    virtual bool CanRequestAds() const = 0;
};

enum class AdFormat { Interstitial, Rewarded };
enum class MaxAdContentRating { G, PG, T, MA };

struct RequestConfiguration {
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::G;
    bool childDirected = true;
    bool underAgeOfConsent = true;
    std::vector<std::string> testDeviceIds;
};

struct AdapterResponse {
    std::string adSourceInstanceName;
    std::string adSourceInstanceId;
};

struct ResponseInfo {
    std::string responseId;
    std::vector<AdapterResponse> adapterResponses;
};

struct AdValue {
    std::int64_t value = 0;
    std::string currencyCode;
};

/// One loaded advert, good for one showing. Letting go of it destroys it, though not while it is on screen.
class Advert : public Service {
public:
    virtual bool CanShow() const = 0;
    /// Ends in `closed` or in `failedToShow`. A rewarded advert that is watched to its end raises `rewarded` first.
    virtual void Show() = 0;
    virtual ResponseInfo Response() const = 0;

    Signal<> rewarded;
    Signal<> closed;
    Signal<std::string> failedToShow;
    Signal<AdValue> paid;
};

class Adverts : public Service {
public:
    virtual void SetRequestConfiguration(RequestConfiguration configuration) = 0;
    /// Answers with a line on the service's state.
    virtual Task<std::string> Initialize() = 0;
    virtual Task<Shared<Advert>> Load(AdFormat format, std::string unitId) = 0;
    /// The unit that the service publishes for testing.
    virtual std::string TestUnitId(AdFormat format) const = 0;
    virtual std::string DeviceId() const = 0;
    /// Shows the service's view of this device to a developer. Completes when it is closed.
    virtual Task<> OpenInspector() = 0;
};

}  // namespace backend
