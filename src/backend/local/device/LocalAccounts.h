/*
 * Declares the sign-in services of the local backend and the store for their credentials. The
 * accounts share one Server by reference, which must outlive them, and take their outages from it.
 */
#pragma once

#include "backend/Accounts.h"
#include "backend/local/Server.h"

namespace backend {

/// A game account that is always signed in, unless sign-in is made to fail.
class LocalGameAccount : public GameAccount {
public:
    explicit LocalGameAccount(Server& shared) : server(shared) {}
    void Activate() override { active = true; }
    Task<bool> Authenticate() override;
    Task<bool> ManuallyAuthenticate() override { return Authenticate(); }
    Task<std::string> RequestServerSideAccess(bool forceRefresh) override;

private:
    Server& server;
    // Authenticate yields false until Activate has set this.
    bool active = false;
    // The result of the latest Authenticate; RequestServerSideAccess throws while it is false.
    bool authenticated = false;
};

// Signs in on the frame after the request and reports through the signals of its base.
class LocalPlayerAccounts : public PlayerAccounts {
public:
    explicit LocalPlayerAccounts(const Server& shared) : server(shared) {}
    void StartSignIn() override { SignIn(); }
    bool IsSignedIn() const override { return !token.empty(); }
    std::string AccessToken() const override { return token; }

private:
    Task<> SignIn();

    const Server& server;
    // Empty until the first sign-in succeeds, which is what IsSignedIn tests. A later failure
    // leaves the old token in place.
    std::string token;
};

// Each call of CreateManager makes a new manager with its own pending requests.
class LocalAppleAccount : public AppleAccount {
public:
    explicit LocalAppleAccount(const Server& shared) : server(shared) {}
    Shared<AppleAuthManager> CreateManager() override;

private:
    const Server& server;
};

/// Keeps credentials for this run only: nothing reaches the disk.
class LocalCredentialStorage : public CredentialStorage {
public:
    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& secret) override { secrets[key] = secret; }
    void Erase(const std::string& key) override { secrets.erase(key); }

private:
    std::map<std::string, std::string> secrets;
};

}  // namespace backend
