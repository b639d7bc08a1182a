/*
 * Writes events to a table of the shared database and trims it to the newest ones. The typed
 * events are turned into custom ones, so a single method decides whether to collect and what to do
 * when storing fails.
 */
#include "backend/local/server/LocalAnalytics.h"

namespace backend {

void LocalAnalytics::RequestDataDeletion() {
    server.database.Execute("DELETE FROM events");
}

void LocalAnalytics::Record(const CustomEvent& event) {
    if (!collecting) {
        return;
    }
    // A database error costs the event and a warning, and does not reach the game.
    try {
        server.database.Transaction([&] {
            server.database.Execute("INSERT INTO events (at, name, json) VALUES (?, ?, ?)",
                                    {engine::Calendar::NowMilliseconds(), event.name, event.parameters.ToJson()});
            // Counts back from the newest id: if 10 were kept and the newest were 25, ids up to 15
            // would go.
            server.database.Execute("DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - ?", {KEPT_EVENTS});
        });
    } catch (const engine::DatabaseError& error) {
        engine::Log::Warning("The event '{}' was lost: {}", event.name, error.what());
    }
}

void LocalAnalytics::Record(const AdImpressionEvent& event) {
    Record(CustomEvent{"adImpression", engine::ToValue(event)});
}

void LocalAnalytics::Record(const TransactionEvent& event) {
    Record(CustomEvent{"transaction", engine::ToValue(event)});
}

int LocalAnalytics::ConvertCurrencyToMinorUnits(const std::string& isoCurrencyCode, double price) const {
    constexpr std::array WITHOUT_CENTS{"CLP", "ISK", "JPY", "KRW", "VND"};
    constexpr double CENTS = 100;
    // Rounded, because 19.99 * 100 falls just short of 1999 and a plain cast would give 1998. A
    // price of 1200 JPY stays 1200.
    return static_cast<int>(
        std::lround(std::ranges::count(WITHOUT_CENTS, isoCurrencyCode) > 0 ? price : price * CENTS));
}

Value LocalAnalytics::Events() const {
    Value events = Value::List();
    for (const Value& row : server.database.Query("SELECT at, name, json FROM events ORDER BY id")) {
        events.Push(Value::Map(
            {{"name", row["name"]}, {"at", row["at"]}, {"parameters", Value::ParseJson(row["json"].AsString())}}));
    }
    return events;
}

}  // namespace backend
