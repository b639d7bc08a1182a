/*
 * Puts the player services on one shared Server, which each class holds by reference and which
 * must therefore outlive them. Sign-in state lives in that Server, not in LocalAuthentication.
 */
#pragma once

#include "backend/PlayerServices.h"
#include "backend/local/Server.h"

namespace backend {

// Looks up the outage at each call and keeps no copy, so a change shows at once.
class LocalNetwork : public Network {
public:
    explicit LocalNetwork(const Server& shared) : server(shared) {}
    bool IsReachable() const override { return !server.IsDown(Outage::network); }

private:
    const Server& server;
};

/// Trades a one-time code of the game account for the one player that this database holds.
class LocalAuthentication : public Authentication {
public:
    explicit LocalAuthentication(Server& shared) : server(shared) {}
    bool IsInitialized() const override { return initialized; }
    Task<> Initialize() override;
    Task<> SignInWithGameAccount(std::string accessCode) override;
    // An empty player id means that nobody is signed in.
    bool IsSignedIn() const override { return !server.signedInPlayer.empty(); }
    std::string PlayerId() const override { return server.signedInPlayer; }

private:
    Server& server;
    bool initialized = false;
};

/// Serves the texts of config.yaml, and each configuration document as JSON.
class LocalRemoteConfig : public RemoteConfig {
public:
    explicit LocalRemoteConfig(Server& shared) : server(shared) {}
    Task<Texts> Fetch() override;

private:
    Server& server;
};

// Takes values but hands back texts: what LoadAll returns for a key is JSON.
class LocalCloudSave : public CloudSave {
public:
    explicit LocalCloudSave(Server& shared) : server(shared) {}
    Task<Texts> LoadAll() override;
    Task<> Save(std::map<std::string, Value> entries) override;

    // Reads the database directly, without awaiting the server as LoadAll does first.
    Texts Stored() const;

private:
    Server& server;
};

// Registering again returns the same token.
class LocalPush : public Push {
public:
    explicit LocalPush(Server& shared) : server(shared) {}
    Task<std::string> Register() override;

private:
    Server& server;
};

}  // namespace backend
