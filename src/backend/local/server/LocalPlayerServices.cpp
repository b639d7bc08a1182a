/*
 * Carries out sign-in, remote configuration, cloud save and push registration on the shared
 * Server. Sign-in awaits the plain Reach and fills server.signedInPlayer, while the other server
 * calls await ReachAsPlayer. The player id and the push token are lasting facts, so they stay the
 * same from one call to the next.
 */
#include "backend/local/server/LocalPlayerServices.h"

namespace backend {
namespace {

/// The token kept under `key`, made at the first asking.
std::string LastingToken(Server& server, const std::string& key) {
    if (server.Fact(key).IsNull()) {
        server.SetFact(key, Server::NewToken());
    }
    return server.Fact(key).AsString();
}

}  // namespace

Task<> LocalAuthentication::Initialize() {
    // IsInitialized stays false until the next frame, so callers have to await this.
    co_await engine::NextFrame();
    initialized = true;
}

Task<> LocalAuthentication::SignInWithGameAccount(std::string accessCode) {
    co_await server.Reach(Outage::signin);
    // Erasing both checks and uses up the code, so a second sign-in with it is refused.
    if (server.accessCodes.erase(accessCode) == 0) {
        throw ServiceError(ServiceError::INVALID_REQUEST, "The access code was refused");
    }
    server.signedInPlayer = LastingToken(server, "player");
}

Task<Texts> LocalRemoteConfig::Fetch() {
    co_await server.ReachAsPlayer(Outage::config);
    Texts texts;
    for (const auto& [key, text] : server.Document("config").Members()) {
        texts[key] = text.IsNull() ? "" : text.AsString();
    }
    // These come after the texts, so a document replaces a text of the same name. A missing one is
    // left out.
    for (const char* name : {"SHOP_CONFIG", "GAME_CONFIG", "DAILY_REWARDS_CONFIG", "CREATOR_CONFIG"}) {
        if (const Value& document = server.Document(name); !document.IsNull()) {
            texts[name] = document.ToJson();
        }
    }
    co_return texts;
}

Task<Texts> LocalCloudSave::LoadAll() {
    co_await server.ReachAsPlayer(Outage::cloudsave);
    co_return Stored();
}

Task<> LocalCloudSave::Save(std::map<std::string, Value> entries) {
    co_await server.ReachAsPlayer(Outage::cloudsave);
    try {
        server.database.Transaction([&] {
            for (const auto& [key, value] : entries) {
                // Text is parsed and written out again, so it is stored as the JSON it holds and
                // not as a quoted string.
                server.WriteCloud(key, (value.IsText() ? Value::ParseJson(value.AsString()) : value).ToJson());
            }
        });
    } catch (const engine::ContentError&) {
        throw ServiceError(ServiceError::INVALID_REQUEST, "A text value must hold JSON");
    }
}

Texts LocalCloudSave::Stored() const {
    Texts texts;
    for (const Value& row : server.database.Query("SELECT key, json FROM cloud")) {
        texts[row["key"].AsString()] = row["json"].AsString();
    }
    return texts;
}

Task<std::string> LocalPush::Register() {
    co_await server.ReachAsPlayer(Outage::network);
    co_return LastingToken(server, "pushToken");
}

}  // namespace backend
