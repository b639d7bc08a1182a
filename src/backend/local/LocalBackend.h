#pragma once

#include <filesystem>

#include "backend/Service.h"

namespace backend {

/// Every outside service, run inside the game on one database. It is the installed back end for as long as it lives,
/// and must outlive the frame loop's shutdown, which ends the requests in flight.
class LocalBackend {
public:
    /// `earlierUse` says what in the data folder shows that the player has played before, for the log to say when the
    /// books are lost with all their copies; empty for a new player.
    LocalBackend(const std::filesystem::path& dataFolder, const std::filesystem::path& documentFolder,
                 const std::string& earlierUse);
    ~LocalBackend();

    /// `service` is the name of an Outage; any other throws.
    void SetFailing(std::string_view service, bool failing);
    void Grant(const std::string& currencyId, int amount);
    /// As if the consent form had been accepted.
    void GiveConsent();
    /// The server's view of the player: "balances", "inventory", "cloud" and "events".
    Value Inspect() const;

private:
    struct Implementation;
    std::unique_ptr<Implementation> local;
};

}  // namespace backend
