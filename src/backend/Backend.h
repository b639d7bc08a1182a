#pragma once

#include "backend/Accounts.h"
#include "backend/Adverts.h"
#include "backend/Analytics.h"
#include "backend/Economy.h"
#include "backend/Notifications.h"
#include "backend/PlayerServices.h"
#include "backend/ServiceError.h"
#include "backend/Store.h"

namespace backend {

/// Everything outside the game, one interface a service. Every task completes on the main thread on a later frame,
/// and fails with a ServiceError.
struct Services {
    Network& network;
    GameAccount& gameAccount;
    PlayerAccounts& playerAccounts;
    AppleAccount& appleAccount;
    CredentialStorage& credentials;
    Authentication& authentication;
    RemoteConfig& remoteConfig;
    CloudSave& cloudSave;
    ServerFunctions& functions;
    Economy& economy;
    Analytics& analytics;
    Push& push;
    Store& store;
    Consent& consent;
    Adverts& adverts;
    Notifications& notifications;
};

/// The installed back end. Throws when there is none.
Services& Backend();

/// Makes `services` the game's back end until it is called again, with null for none. The caller keeps ownership.
void Install(Services* services);

}  // namespace backend
