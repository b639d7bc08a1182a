#include "support/BackendTest.h"

namespace zibbo {
namespace {

using backend::ServiceError;

class LocalBackendTest : public BackendTest {
protected:
    static std::string SignIn() {
        Await(Backend().authentication.Initialize());
        Backend().gameAccount.Activate();
        Await(Backend().gameAccount.Authenticate());
        const std::string code = Await(Backend().gameAccount.RequestServerSideAccess(true));
        Await(Backend().authentication.SignInWithGameAccount(code));
        return code;
    }
    /// 0 when the request succeeds.
    template <class T>
    static int Refusal(const Task<T>& request) try {
        Await(request);
        return 0;
    } catch (const ServiceError& error) {
        return error.code;
    }
    static Value Post(const std::string& function, const std::string& socialId = {}) {
        return Value::ParseJson(
            Await(Backend().functions.Call(function, {{"action", "post"}, {"socialId", socialId}})));
    }
};

TEST_F(LocalBackendTest, ACodeSignsInOnceAndThePlayerOutlastsARestart) {
    EXPECT_EQ(Refusal(Backend().cloudSave.LoadAll()), ServiceError::NOT_SIGNED_IN);
    const std::string code = SignIn();
    const std::string player = Backend().authentication.PlayerId();
    EXPECT_NE(Refusal(Backend().authentication.SignInWithGameAccount(code)), 0);
    EXPECT_NE(Refusal(Backend().authentication.SignInWithGameAccount("NO_TOKEN")), 0);
    server.emplace(folder, folder / "documents");
    SignIn();
    EXPECT_EQ(Backend().authentication.PlayerId(), player);
}

TEST_F(LocalBackendTest, APurchaseIsAllOrNothing) {
    SignIn();
    backend::Economy& economy = Backend().economy;
    const auto offer = Await(economy.SyncConfiguration()).virtualPurchases.front();
    const auto& [currency, price] = offer.costs.front();
    server->Grant(currency, price - 1);
    EXPECT_EQ(Refusal(economy.MakeVirtualPurchase(offer.id)), ServiceError::COSTS_NOT_MET);
    EXPECT_EQ(server->Inspect()["inventory"].Size(), 0U);
    EXPECT_EQ(Refusal(economy.IncrementBalance(currency, -1)), ServiceError::INVALID_REQUEST);

    server->Grant(currency, price + 1);
    EXPECT_EQ(Refusal(economy.MakeVirtualPurchase(offer.id)), 0);
    EXPECT_EQ(Refusal(economy.MakeVirtualPurchase(offer.id)), ServiceError::ALREADY_OWNED);
    EXPECT_EQ(Held(currency), price);
}

TEST_F(LocalBackendTest, AReceiptCreditsOnceAndOnlyWhatWasBought) {
    SignIn();
    const Value payload = Value::ParseJson(Value::ParseJson(PayFor100Gems().receipt)["payload"].AsString());
    const auto redeem = [&](const std::string& purchase, const std::string& signature) {
        return Refusal(Backend().economy.RedeemSignedPurchase({purchase, payload["json"].AsString(), signature}));
    };
    const std::string signature = payload["signature"].AsString();
    EXPECT_EQ(redeem("SCARE_GEM_100", "forged"), ServiceError::INVALID_RECEIPT);
    EXPECT_EQ(redeem("SCARE_GEM_500", signature), ServiceError::INVALID_RECEIPT);
    EXPECT_EQ(redeem("SCARE_GEM_100", signature), 0);
    EXPECT_EQ(redeem("SCARE_GEM_100", signature), 0);
    EXPECT_EQ(Held("SCARE_GEM"), 100);
}

TEST_F(LocalBackendTest, TheCalendarMovesOnOnceADayAndStartsOverAfterAMissedOne) {
    SignIn();
    const struct {
        int hoursLater;
        bool granted;
        int nextDay;
    } claims[] = {{0, true, 1},  {23, false, 1}, {1, true, 2},  {49, true, 1}, {24, true, 2},
                  {24, true, 3}, {24, true, 4},  {24, true, 5}, {24, true, 6}, {24, true, 0}};
    for (const auto& [hoursLater, granted, nextDay] : claims) {
        Calendar::Set(Calendar::Now() + std::chrono::hours(hoursLater));
        const Value status = Post("DailyRewardsStatus");
        EXPECT_EQ(status["rewards"].Size() > 0, granted);
        EXPECT_EQ(status["rewardId"].AsInt(), nextDay);
    }
}

TEST_F(LocalBackendTest, AGiftCannotBeClaimedTwiceEvenByRewritingTheCloud) {
    SignIn();
    for (const char* function : {"DailyRewardsShop", "SocialRewardsShop", "OldUserUpdatingAppPurchase"}) {
        const int before = Held("SCARE_GEM");
        Post(function, "SOCIAL_REWARD_X");
        const int after = Held("SCARE_GEM");
        EXPECT_GT(after, before) << function;
        Await(Backend().cloudSave.Save(
            {{"DAILY_REWARDS_SHOP", "{}"}, {"SOCIAL_REWARDS_STATUS", "{}"}, {"OLD_USER_UPDATING_APP_PURCHASE", "{}"}}));
        Post(function, "SOCIAL_REWARD_X");
        EXPECT_EQ(Held("SCARE_GEM"), after) << function;
    }
    EXPECT_THROW(Post("SocialRewardsShop", "NOWHERE"), ServiceError);
}

}  // namespace
}  // namespace zibbo
