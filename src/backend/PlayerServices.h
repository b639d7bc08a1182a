#pragma once

#include "backend/Service.h"

#include <map>
#include <string>

namespace backend {

class Network : public Service {
public:
    virtual bool IsReachable() const = 0;
};

/// The door to the player services: none of them answers before the player is signed in.
class Authentication : public Service {
public:
    virtual bool IsInitialized() const = 0;
    virtual Task<> Initialize() = 0;
    virtual Task<> SignInWithGameAccount(std::string accessCode) = 0;
    virtual bool IsSignedIn() const = 0;
    /// Empty until the player is signed in.
    virtual std::string PlayerId() const = 0;
};

/// Texts by key. A document is its JSON text.
using Texts = std::map<std::string, std::string>;

class RemoteConfig : public Service {
public:
    virtual Task<Texts> Fetch() = 0;
};

/// JSON values that follow the player from device to device.
class CloudSave : public Service {
public:
    /// The JSON text of every value.
    virtual Task<Texts> LoadAll() = 0;
    /// Stores every entry or none. A value is an object, or a string that holds JSON.
    virtual Task<> Save(std::map<std::string, Value> entries) = 0;
};

/// Rules that run on the server, where the player cannot bend them.
class ServerFunctions : public Service {
public:
    /// Answers with JSON text.
    virtual Task<std::string> Call(std::string function, Texts arguments) = 0;
};

class Push : public Service {
public:
    /// Answers with the device's token.
    virtual Task<std::string> Register() = 0;
};

}  // namespace backend
