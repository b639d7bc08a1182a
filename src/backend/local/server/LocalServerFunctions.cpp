/*
 * Answers the game's reward calls, picked by function name, with a JSON text. Call runs the chosen
 * handler in one transaction, so the payment and the record of the claim belong together. The
 * handlers look up what was claimed before, pay through LocalEconomy::Credit and store the new
 * state with Remember. The daily reward and the free gem share Recall and Claim, which measure
 * their waits by NowMilliseconds.
 */
#include "backend/local/server/LocalServerFunctions.h"

namespace backend {
namespace {

using engine::Calendar::NowMilliseconds;

constexpr std::int64_t SECOND = 1000;
/// The game counts down in whole seconds, so its claim may come a little early.
constexpr std::int64_t GRACE = SECOND;

// Each key names both the server's fact and its cloud copy. Renaming one would make earlier claims
// unknown, and they could be claimed again.
constexpr const char* DAILY_KEY = "DAILY_REWARDS_STATUS";
constexpr const char* FREE_GEM_KEY = "DAILY_REWARDS_SHOP";
constexpr const char* SOCIAL_KEY = "SOCIAL_REWARDS_STATUS";
constexpr const char* RETURNING_PLAYER_KEY = "OLD_USER_UPDATING_APP_PURCHASE";

}  // namespace

// With the next day at 100000, a claim is due from 99000 on. A fresh Status has 0 there and is due
// at once.
bool LocalServerFunctions::Status::IsDue() const {
    return NowMilliseconds() + GRACE >= timeStampNextDay;
}

// Rounds down and stops at 0: 2500 ms left gives 2 seconds. When the game has counted those down,
// 500 ms remain, which GRACE covers.
void LocalServerFunctions::Status::CountDown() {
    const auto secondsTill = [](std::int64_t time) {
        return std::max<std::int64_t>(0, time - NowMilliseconds()) / SECOND;
    };
    secondsTillClaimable = secondsTill(timeStampNextDay);
    secondsTillEndClaimable = secondsTill(timeStampNextDayEnd);
}

Task<std::string> LocalServerFunctions::Call(std::string function, Texts arguments) {
    co_await server.ReachAsPlayer(Outage::functions);
    // Any other action only asks for the status. The social call is refused without it, and the
    // returning player's gift ignores it.
    const bool claim = arguments["action"] == "post";
    Value answer;
    server.database.Transaction([&] {
        if (function == "DailyRewardsStatus") {
            answer = engine::ToValue(DailyReward(claim));
        } else if (function == "DailyRewardsShop") {
            answer = engine::ToValue(FreeGem(claim));
        } else if (function == "SocialRewardsShop" && claim) {
            answer = engine::ToValue(SocialReward(arguments["socialId"]));
        } else if (function == "OldUserUpdatingAppPurchase") {
            answer = ReturningPlayerGift();
        } else {
            throw ServiceError(ServiceError::INVALID_REQUEST, "There is no such call of '" + function + "'");
        }
    });
    co_return answer.ToJson();
}

LocalServerFunctions::Status LocalServerFunctions::DailyReward(bool claim) {
    const Value& calendar = Rules()["dailyRewards"];
    const int days = static_cast<int>(calendar.Size());
    if (days == 0) {
        throw ServiceError(ServiceError::INVALID_REQUEST, "The calendar has no days");
    }
    Status status = Recall(DAILY_KEY);
    // Missing the window starts the calendar over, and so does an index that a shortened calendar
    // no longer has.
    if (NowMilliseconds() > status.timeStampNextDayEnd || status.rewardId >= days) {
        status.rewardId = 0;
    }
    if (!claim || !status.IsDue()) {
        return status;
    }
    // The stored index is the next reward, not the one just paid. On the last of 7 days,
    // calendar[6] is paid and (6 + 1) % 7 = 0 is stored. The next claim opens after one day length
    // and keeps its place until two have passed.
    return Claim(DAILY_KEY, calendar[status.rewardId], (status.rewardId + 1) % days, 2 * DayLength());
}

// A claim that comes too early is no error: the status comes back with empty rewards.
LocalServerFunctions::Status LocalServerFunctions::FreeGem(bool claim) {
    const Status status = Recall(FREE_GEM_KEY);
    return claim && status.IsDue() ? Claim(FREE_GEM_KEY, Rules()["shopRewards"], 0, DayLength()) : status;
}

// Pays once for each social page. A repeat returns an empty Status, and the times stay 0 because
// there is no next claim.
LocalServerFunctions::Status LocalServerFunctions::SocialReward(const std::string& socialId) {
    const Value& social = Rules()["socialRewards"];
    if (!FindById(social["socialData"], socialId)) {
        throw ServiceError(ServiceError::INVALID_REQUEST, "There is no social page '" + socialId + "'");
    }
    Status status;
    std::vector<Value> rewarded = server.Fact(SOCIAL_KEY)["rewarded"].Items();
    if (std::ranges::count(rewarded, socialId, &Value::AsString) == 0) {
        status.rewards = Grant(social["rewards"], socialId);
        rewarded.emplace_back(socialId);
        Remember(SOCIAL_KEY, Value::Map({{"rewarded", Value::List(rewarded)}}));
    }
    return status;
}

// The mere presence of the fact marks the gift as taken; later calls answer claimed = false with
// both amounts 0.
Value LocalServerFunctions::ReturningPlayerGift() {
    const bool granted = server.Fact(RETURNING_PLAYER_KEY).IsNull();
    const Value& gift = server.Document("economy")["returningPlayerGift"];
    const int gems = granted ? gift["gems"].AsInt() : 0;
    const int coins = granted ? gift["coins"].AsInt() : 0;
    if (granted) {
        economy.Credit("SCARE_GEM", gems, RETURNING_PLAYER_KEY);
        economy.Credit("MONSTER_COIN", coins, RETURNING_PLAYER_KEY);
        Remember(RETURNING_PLAYER_KEY, Value::Map({{"claimed", true}}));
    }
    return Value::Map({{"error", false}, {"claimed", granted}, {"gemsAmount", gems}, {"coinsAmount", coins}});
}

std::int64_t LocalServerFunctions::DayLength() const {
    return Rules()["secondsPerDay"].AsInt64() * SECOND;
}

// The stored status still holds the rewards and countdown of the moment it was claimed, so the
// rewards are cleared and the seconds worked out anew.
LocalServerFunctions::Status LocalServerFunctions::Recall(const std::string& key) const {
    const Value fact = server.Fact(key);
    Status status = fact.IsNull() ? Status() : engine::FieldReader().Read<Status>(fact);
    status.rewards.clear();
    status.CountDown();
    return status;
}

// CountDown needs the new times, so it follows them. Grant comes before Remember, so a refused
// credit throws before the claim is recorded.
LocalServerFunctions::Status LocalServerFunctions::Claim(const std::string& key, const Value& rewards, int nextId,
                                                         std::int64_t windowEnd) {
    Status status;
    status.rewardId = nextId;
    status.timeStamp = NowMilliseconds();
    status.timeStampNextDay = status.timeStamp + DayLength();
    status.timeStampNextDayEnd = status.timeStamp + windowEnd;
    status.CountDown();
    status.rewards = Grant(rewards, key);
    Remember(key, engine::ToValue(status));
    return status;
}

// Rewards here must be currencies, as Credit throws for any other id.
std::vector<LocalServerFunctions::Reward> LocalServerFunctions::Grant(const Value& rewards, const std::string& reason) {
    auto granted = engine::FieldReader().Read<std::vector<Reward>>(rewards);
    for (const Reward& reward : granted) {
        economy.Credit(reward.id, reward.quantity, reason);
    }
    return granted;
}

void LocalServerFunctions::Remember(const std::string& key, const Value& value) {
    server.SetFact(key, value);
    server.WriteCloud(key, value.ToJson());
}

}  // namespace backend
