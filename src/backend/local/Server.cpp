/*
 * Holds what the local services share: an SQLite database, the signed-in player, the outages in
 * force and a cache of YAML documents. Awaiting Reach or ReachAsPlayer gives a request its delay
 * of a frame and its possible refusal, and the other methods read and write the stored state at
 * once.
 */
#include "backend/local/Server.h"

namespace backend {
namespace {

// IF NOT EXISTS lets this run on a database that is already filled, but it also means that a
// column changed here does not reach an existing table. The CHECK makes an overdraft fail: taking
// 8 from a balance of 5 is an error, not -3. UNIQUE keeps an item from being owned twice, and
// AUTOINCREMENT keeps the ids of deleted rows from being used again.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS facts (key TEXT PRIMARY KEY, json TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS cloud (key TEXT PRIMARY KEY, json TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS balances (currency TEXT PRIMARY KEY, amount INTEGER NOT NULL CHECK (amount >= 0));
    CREATE TABLE IF NOT EXISTS ledger (
        id INTEGER PRIMARY KEY, at INTEGER NOT NULL, currency TEXT NOT NULL, change INTEGER NOT NULL,
        reason TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS inventory (id INTEGER PRIMARY KEY, item TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS orders (
        id INTEGER PRIMARY KEY AUTOINCREMENT, product TEXT NOT NULL, data TEXT NOT NULL, signature TEXT NOT NULL,
        confirmed INTEGER NOT NULL DEFAULT 0, redeemed INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS events (
        id INTEGER PRIMARY KEY AUTOINCREMENT, at INTEGER NOT NULL, name TEXT NOT NULL, json TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS notifications (
        id INTEGER PRIMARY KEY AUTOINCREMENT, due INTEGER NOT NULL, json TEXT NOT NULL,
        delivered INTEGER NOT NULL DEFAULT 0);
)";

// For data/backend.db this is data/last-good/backend.db.
std::filesystem::path SoundCopyOf(const std::filesystem::path& databaseFile) {
    return databaseFile.parent_path() / "last-good" / databaseFile.filename();
}

/// What the books hold after they were put back, so that a grown-up can tell what was lost.
std::string Standing(engine::Database& database) {
    std::vector<std::string> items;
    for (const Value& row : database.Query("SELECT currency, amount FROM balances ORDER BY currency")) {
        items.push_back(fmt::format("{} {}", row["currency"].AsString(), row["amount"].AsInt64()));
    }
    for (const Value& row : database.Query("SELECT item FROM inventory ORDER BY id")) {
        items.push_back(row["item"].AsString());
    }
    // Currencies come first, then items, and a balance of 0 is listed too, so "nothing" means that
    // both tables have no rows.
    return items.empty() ? "nothing" : fmt::format("{}", fmt::join(items, ", "));
}

}  // namespace

Server::Server(const std::filesystem::path& databaseFile, std::filesystem::path documentFolder,
               const std::string& earlierUse)
    : database(databaseFile, SCHEMA, SoundCopyOf(databaseFile)), folder(std::move(documentFolder)) {
    if (database.WasPutBack()) {
        engine::Log::Warning("The back end holds again what it held then: {}", Standing(database));
    }
    // A loss without damage and without earlier use is what a new player has, so it passes in
    // silence. Damage is reported in either case.
    if (const auto& lost = database.Lost(); lost && (lost->wasDamaged || !earlierUse.empty())) {
        engine::Log::Warning("{}{}; so the books start anew, and the coins and whatever was bought are gone",
                             lost->said, earlierUse.empty() ? "" : ", though the data folder holds " + earlierUse);
    }
}

Task<> Server::Reach(Outage service) const {
    // The wait comes before the check, so a request never fails within the call that made it, and
    // an outage counts if it is in force on the later frame.
    co_await engine::NextFrame();
    if (IsDown(service)) {
        throw ServiceError(ServiceError::UNREACHABLE, "The " + engine::EnumName(service) + " service is unreachable");
    }
}

Task<> Server::ReachAsPlayer(Outage service) const {
    // Checked first, so during an outage a request fails with UNREACHABLE even when nobody is
    // signed in.
    co_await Reach(service);
    if (signedInPlayer.empty()) {
        throw ServiceError(ServiceError::NOT_SIGNED_IN, "Nobody is signed in");
    }
}

const Value& Server::Document(const std::string& name) {
    if (!documents.contains(name)) {
        const std::filesystem::path file = folder / (name + ".yaml");
        // A missing file is remembered as an empty Value, so it is looked for once, and a file
        // added or edited later is not noticed while its name is cached.
        documents.emplace(name, std::filesystem::exists(file) ? Value::LoadYaml(file) : Value());
    }
    return documents.at(name);
}

Value Server::Fact(const std::string& key) {
    const std::vector<Value> rows = database.Query("SELECT json FROM facts WHERE key = ?", {key});
    // The key is the primary key, so there is at most one row; an unknown key gives an empty
    // Value.
    return rows.empty() ? Value() : Value::ParseJson(rows.front()["json"].AsString());
}

void Server::SetFact(const std::string& key, const Value& value) {
    database.Execute("INSERT OR REPLACE INTO facts VALUES (?, ?)", {key, value.ToJson()});
}

void Server::WriteCloud(const std::string& key, const std::string& json) {
    database.Execute("INSERT OR REPLACE INTO cloud VALUES (?, ?)", {key, json});
}

std::string Server::NewToken() {
    // Padded with zeros to at least 16 hexadecimal digits: 255 becomes 00000000000000ff.
    return fmt::format("{:016x}", engine::Random::Bits());
}

// The result points into `list`, so it is good only while that list lives unchanged. It is null
// when no item matches, and the first match wins among duplicates.
const Value* FindById(const Value& list, const std::string& id) {
    const auto found = std::ranges::find(list.Items(), id, [](const Value& item) { return item["id"].AsString(); });
    return found == list.Items().end() ? nullptr : &*found;
}

}  // namespace backend
