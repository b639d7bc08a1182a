#pragma once

#include "backend/PlayerServices.h"
#include "backend/local/server/LocalEconomy.h"

namespace backend {

/// The free rewards. What has been claimed is kept as the server's own facts; the cloud keys are only copies for the
/// game to read, so writing to those earns nothing.
class LocalServerFunctions : public ServerFunctions {
public:
    LocalServerFunctions(Server& shared, LocalEconomy& bank) : server(shared), economy(bank) {}

    Task<std::string> Call(std::string function, Texts arguments) override;

private:
    struct Reward {
        std::string id;
        int quantity = 0;
        FIELDS(id, quantity)
    };

    /// The answer to a claim. Times are Unix milliseconds.
    struct Status {
        int rewardId = 0;
        std::int64_t timeStamp = 0;
        std::int64_t timeStampNextDay = 0;
        std::int64_t timeStampNextDayEnd = 0;
        std::int64_t secondsTillClaimable = 0;
        std::int64_t secondsTillEndClaimable = 0;
        std::vector<Reward> rewards;
        FIELDS(rewardId, timeStamp, timeStampNextDay, timeStampNextDayEnd, secondsTillClaimable,
               secondsTillEndClaimable, rewards)

        bool IsDue() const;
        void CountDown();
    };

    Status DailyReward(bool claim);
    Status FreeGem(bool claim);
    Status SocialReward(const std::string& socialId);
    Value ReturningPlayerGift();

    const Value& Rules() const { return server.Document("DAILY_REWARDS_CONFIG"); }
    std::int64_t DayLength() const;
    Status Recall(const std::string& key) const;
    /// Credits the rewards and starts the next wait; the claim after this one is open until `windowEnd` from now.
    Status Claim(const std::string& key, const Value& rewards, int nextId, std::int64_t windowEnd);
    std::vector<Reward> Grant(const Value& rewards, const std::string& reason);
    void Remember(const std::string& key, const Value& value);

    Server& server;
    LocalEconomy& economy;
};

}  // namespace backend
