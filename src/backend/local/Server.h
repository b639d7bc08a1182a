#pragma once

#include <filesystem>
#include <set>

#include "backend/Service.h"
#include "backend/ServiceError.h"
#include "engine/storage/Database.h"

namespace backend {

/// What can be made to fail. The members are spelt as the playtest tool's `fail` command spells them.
enum class Outage { network, signin, consent, config, cloudsave, functions, economy, adverts, store };

/// What the local services share: the database, the authored documents, the session and the outages.
class Server {
public:
    /// `earlierUse` says what shows that the player kept books before, as the log should say it ("the settings of an
    /// earlier start"); empty when nothing does. Books lost with all their copies are logged only then, or when the
    /// file was damaged, so that a new player's first start says nothing.
    Server(const std::filesystem::path& databaseFile, std::filesystem::path documentFolder,
           const std::string& earlierUse);

    /// The way of every request: it takes a frame, and throws when the service or the network is down.
    Task<> Reach(Outage service) const;
    /// The same, for a service that answers only a player who is signed in.
    Task<> ReachAsPlayer(Outage service) const;
    bool IsDown(Outage service) const { return outages.contains(service) || outages.contains(Outage::network); }

    /// `<name>.yaml` of the document folder; null when there is no such file.
    const Value& Document(const std::string& name);

    /// A small JSON value that only the server can write; null when absent.
    Value Fact(const std::string& key);
    void SetFact(const std::string& key, const Value& value);
    void WriteCloud(const std::string& key, const std::string& json);

    static std::string NewToken();

    engine::Database database;
    std::set<Outage> outages;
    std::string signedInPlayer;
    /// Codes that the game account has handed out and nobody has used yet.
    std::set<std::string> accessCodes;

private:
    std::filesystem::path folder;
    std::map<std::string, Value> documents;
};

/// The item of a list whose "id" is `id`; null when there is none.
const Value* FindById(const Value& list, const std::string& id);

}  // namespace backend
