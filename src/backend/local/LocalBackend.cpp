/*
 * Builds the local services around one shared Server and publishes them as the installed back end
 * from construction to destruction. The game reaches them through the interfaces in Services,
 * while the methods of LocalBackend work on the concrete objects behind those: they switch outages
 * on the server, credit the economy, give consent and gather the player's state into one Value.
 */
#include "backend/local/LocalBackend.h"

#include "backend/Backend.h"
#include "backend/local/device/LocalAccounts.h"
#include "backend/local/device/LocalAdverts.h"
#include "backend/local/device/LocalNotifications.h"
#include "backend/local/device/LocalStore.h"
#include "backend/local/server/LocalAnalytics.h"
#include "backend/local/server/LocalPlayerServices.h"
#include "backend/local/server/LocalServerFunctions.h"

namespace backend {

struct LocalBackend::Implementation {
    Implementation(const std::filesystem::path& database, const std::filesystem::path& documents,
                   const std::string& earlierUse)
        : server(database, documents, earlierUse) {}

    // Members are initialised in the order they are declared, so the server must stay ahead of the
    // services constructed from it, and it is destroyed after them.
    Server server;
    LocalNetwork network{server};
    LocalGameAccount gameAccount{server};
    LocalPlayerAccounts playerAccounts{server};
    LocalAppleAccount appleAccount{server};
    LocalCredentialStorage credentials;
    LocalAuthentication authentication{server};
    LocalRemoteConfig remoteConfig{server};
    LocalCloudSave cloudSave{server};
    LocalEconomy economy{server};
    // Also needs the economy, which must therefore be declared above it.
    LocalServerFunctions functions{server, economy};
    LocalAnalytics analytics{server};
    LocalPush push{server};
    LocalStore store{server};
    LocalConsent consent{server};
    LocalAdverts adverts{server};
    LocalNotifications notifications{server};

    // Filled by position, so the order must match the members of Services, not the order above.
    // These are references into this object, which stays valid because it lives at one heap
    // address behind `local`.
    Services services{network,      gameAccount, playerAccounts, appleAccount, credentials, authentication,
                      remoteConfig, cloudSave,   functions,      economy,      analytics,   push,
                      store,        consent,     adverts,        notifications};
};

LocalBackend::LocalBackend(const std::filesystem::path& dataFolder, const std::filesystem::path& documentFolder,
                           const std::string& earlierUse)
    : local(std::make_unique<Implementation>(dataFolder / "backend.db", documentFolder, earlierUse)) {
    // Done in the body, when every service has been constructed.
    Install(&local->services);
}

LocalBackend::~LocalBackend() {
    // Runs before `local` is destroyed, so from here on Backend() throws instead of handing out
    // references to dying services.
    Install(nullptr);
}

void LocalBackend::SetFailing(std::string_view service, bool failing) {
    const std::optional<Outage> outage = engine::ParseEnum<Outage>(service);
    if (!outage) {
        throw std::invalid_argument(fmt::format("there is no service '{}'", service));
    }
    if (failing) {
        local->server.outages.insert(*outage);
    } else {
        local->server.outages.erase(*outage);
    }
}

void LocalBackend::Grant(const std::string& currencyId, int amount) {
    local->economy.Credit(currencyId, amount, "grant");
}

void LocalBackend::GiveConsent() {
    local->consent.Give();
}

Value LocalBackend::Inspect() const {
    Value balances = Value::Map();
    for (const Balance& balance : local->economy.Balances()) {
        balances.Set(balance.currencyId, balance.balance);
    }
    Value inventory = Value::List();
    for (const InventoryItem& item : local->economy.Inventory()) {
        inventory.Push(item.inventoryItemId);
    }
    Value cloud = Value::Map();
    for (const auto& [key, json] : local->cloudSave.Stored()) {
        // The stored text is parsed so that it nests as a value: {"level":3} appears as a map, not
        // as a quoted string.
        cloud.Set(key, Value::ParseJson(json));
    }
    return Value::Map(
        {{"balances", balances}, {"inventory", inventory}, {"cloud", cloud}, {"events", local->analytics.Events()}});
}

}  // namespace backend
