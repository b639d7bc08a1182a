#pragma once

#include "backend/Service.h"

#include <optional>
#include <string>

namespace backend {

/// The game account of the device, which vouches for the player to the player services.
class GameAccount : public Service {
public:
    virtual void Activate() = 0;
    /// Signs in without asking the player. False when that is not possible.
    virtual Task<bool> Authenticate() = 0;
    /// Asks the player to sign in. False when they will not.
    virtual Task<bool> ManuallyAuthenticate() = 0;
    /// A code for Authentication::SignInWithGameAccount. It works once, and must be neither stored nor logged.
    virtual Task<std::string> RequestServerSideAccess(bool forceRefresh) = 0;
};

/// The player services' own accounts.
class PlayerAccounts : public Service {
public:
    /// Answers with one of the two signals.
    virtual void StartSignIn() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string AccessToken() const = 0;

    Signal<> signedIn;
    Signal<std::string> signInFailed;
};

struct AppleCredential {
    /// False for any other kind of credential, such as a saved password.
    bool isAppleId = false;
    std::string user;
    std::string identityToken;
};

/// One conversation with the device's identity provider. Its tasks complete only inside Update.
class AppleAuthManager : public Service {
public:
    enum class CredentialState { Revoked, Authorized, NotFound };

    virtual Task<CredentialState> GetCredentialState(std::string user) = 0;
    virtual Task<AppleCredential> QuickLogin() = 0;
    virtual Task<AppleCredential> LoginWithAppleId(bool includeFullName, bool includeEmail) = 0;
    virtual void Update() = 0;
};

class AppleAccount : public Service {
public:
    virtual Shared<AppleAuthManager> CreateManager() = 0;
};

/// The one place where a credential may be kept.
class CredentialStorage : public Service {
public:
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& secret) = 0;
    virtual void Erase(const std::string& key) = 0;
};

}  // namespace backend
