/*
 * Keeps the settings in a map that answers all reads, and mirrors each change into an SQL table
 * while a database is open. Set, Delete and DeleteAll change the map first and then go through
 * Store, which does nothing without a database. Open replaces the map's content with the table's
 * rows, and Close lets go of both.
 */
#include "engine/storage/Settings.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

namespace engine::Settings {
namespace {

std::map<std::string, Value> values;
std::optional<Database> database;

void Store(const std::string& sql, const std::vector<Value>& parameters = {}) {
    try {
        if (database) {
            database->Execute(sql, parameters);
        }
    } catch (const DatabaseError& error) {
        Log::Error("A setting could not be stored: {}", error.what());
    }
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    const Value value = Get(key);
    // An integer too wide for int gives the fallback, not a cut-off number: with 3000000000 stored
    // and 5 as the fallback, this returns 5.
    return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key).IsNumber() ? Get(key).AsFloat() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key).IsText() ? Get(key).AsString() : fallback;
}

Value Get(const std::string& key) {
    // Looks before reading, so that asking for an absent key neither throws nor adds an entry.
    return Has(key) ? values.at(key) : Value();
}
bool Has(const std::string& key) {
    return values.contains(key);
}

void Set(const std::string& key, const Value& value) {
    values[key] = value;
    Store("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
}

void Delete(const std::string& key) {
    values.erase(key);
    Store("DELETE FROM settings WHERE key = ?", {key});
}

void DeleteAll() {
    values.clear();
    Store("DELETE FROM settings");
}

void Open(const std::filesystem::path& file) {
    // Drops what was set before, even in memory only, so that the map starts with just this file's
    // rows.
    Close();
    Database& opened = database.emplace(file, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
    for (const Value& row : opened.Query("SELECT key, value FROM settings")) {
        values[row["key"].AsString()] = row["value"];
    }
}

void Close() {
    database.reset();
    values.clear();
}

}  // namespace engine::Settings
