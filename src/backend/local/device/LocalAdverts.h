#pragma once

#include "backend/Adverts.h"
#include "backend/local/Server.h"

namespace backend {

/// Asks once, with a card. There is nothing to track, so a minor's consent counts like anyone's.
class LocalConsent : public Consent {
public:
    explicit LocalConsent(Server& shared) : server(shared) {}
    Status CurrentStatus() const override;
    Task<> Update(bool underAgeOfConsent) override;
    Task<> LoadAndShowFormIfRequired() override;
    bool CanRequestAds() const override { return CurrentStatus() == Status::Obtained; }
    void Give();

private:
    Server& server;
    bool updated = false;
};

/// Shows a cartoon break where an advert would be.
class LocalAdverts : public Adverts {
public:
    explicit LocalAdverts(const Server& shared) : server(shared) {}
    void SetRequestConfiguration(RequestConfiguration value) override { configuration = std::move(value); }
    Task<std::string> Initialize() override;
    Task<Shared<Advert>> Load(AdFormat format, std::string unitId) override;
    std::string TestUnitId(AdFormat format) const override { return "test/" + engine::EnumName(format); }
    std::string DeviceId() const override { return "this-device"; }
    Task<> OpenInspector() override;

private:
    const Server& server;
    RequestConfiguration configuration;
    int loads = 0;
};

}  // namespace backend
