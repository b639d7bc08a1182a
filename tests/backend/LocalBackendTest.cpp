/*
 * Runs the local back end through whole player stories: signing in, buying, redeeming receipts,
 * claiming gifts and losing the database file. Requests go through Backend(), while the server
 * object grants currency, shows its stored state and is rebuilt to act as a restart. A rebuild
 * over the same folder keeps what was written to disk, which is what the tests of lasting state
 * rely on. Most tests call SignIn first, since requests are refused without it.
 */
#include "engine/storage/Files.h"
#include "support/BackendTest.h"

namespace zibbo {
namespace {

using backend::ServiceError;

// The helpers wait for each request to finish, so a test reads as a plain sequence of steps.
class LocalBackendTest : public BackendTest {
protected:
    // The order matters: the game account must be active and authenticated before it can issue a
    // code, and the code is what authentication accepts. The code is returned so that a test can
    // try to use it again.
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
        // Only a ServiceError becomes a code. Another kind of exception leaves this function and
        // fails the test that called it.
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

// The first request comes before any sign-in, to show that it is refused. The code returned by
// SignIn is already spent, so using it again must fail, as must the made-up "NO_TOKEN".
TEST_F(LocalBackendTest, ACodeSignsInOnceAndThePlayerOutlastsARestart) {
    EXPECT_EQ(Refusal(Backend().cloudSave.LoadAll()), ServiceError::NOT_SIGNED_IN);
    const std::string code = SignIn();
    const std::string player = Backend().authentication.PlayerId();
    EXPECT_NE(Refusal(Backend().authentication.SignInWithGameAccount(code)), 0);
    EXPECT_NE(Refusal(Backend().authentication.SignInWithGameAccount("NO_TOKEN")), 0);
    // Builds a new server over the same folder, which stands for a restart. The next sign-in uses
    // a fresh code, yet must lead to the same player id.
    server.emplace(folder, folder / "documents", "");
    SignIn();
    EXPECT_EQ(Backend().authentication.PlayerId(), player);
}

// With a price of 50, the first grant gives 49 and the purchase is refused with nothing added to
// the inventory. The second grant of 51 makes 100, so the purchase succeeds and leaves 50.
TEST_F(LocalBackendTest, APurchaseIsAllOrNothing) {
    SignIn();
    backend::Economy& economy = Backend().economy;
    const auto offer = Await(economy.SyncConfiguration()).virtualPurchases.front();
    const auto& [currency, price] = offer.costs.front();
    server->Grant(currency, price - 1);
    EXPECT_EQ(Refusal(economy.MakeVirtualPurchase(offer.id)), ServiceError::COSTS_NOT_MET);
    EXPECT_EQ(server->Inspect()["inventory"].Size(), 0U);
    // A negative increment is refused outright, so the balance is still one short of the price
    // when the next grant is made.
    EXPECT_EQ(Refusal(economy.IncrementBalance(currency, -1)), ServiceError::INVALID_REQUEST);

    server->Grant(currency, price + 1);
    EXPECT_EQ(Refusal(economy.MakeVirtualPurchase(offer.id)), 0);
    // The player still holds exactly the price here, so the refusal comes from owning the item and
    // not from lack of money. The balance check after it shows that the refused attempt took
    // nothing.
    EXPECT_EQ(Refusal(economy.MakeVirtualPurchase(offer.id)), ServiceError::ALREADY_OWNED);
    EXPECT_EQ(Held(currency), price);
}

TEST_F(LocalBackendTest, AReceiptCreditsOnceAndOnlyWhatWasBought) {
    SignIn();
    // The receipt is JSON whose "payload" is a string holding JSON again, hence the two parses.
    // Inside it, "json" stays a string, because it is passed on exactly as it was signed.
    const Value payload = Value::ParseJson(Value::ParseJson(PayFor100Gems().receipt)["payload"].AsString());
    const auto redeem = [&](const std::string& purchase, const std::string& signature) {
        return Refusal(Backend().economy.RedeemSignedPurchase({purchase, payload["json"].AsString(), signature}));
    };
    const std::string signature = payload["signature"].AsString();
    EXPECT_EQ(redeem("SCARE_GEM_100", "forged"), ServiceError::INVALID_RECEIPT);
    // The signature is genuine but belongs to the 100 gem purchase, so naming a larger one must
    // not credit it.
    EXPECT_EQ(redeem("SCARE_GEM_500", signature), ServiceError::INVALID_RECEIPT);
    EXPECT_EQ(redeem("SCARE_GEM_100", signature), 0);
    // Redeeming the same receipt again succeeds without crediting again: the balance stays at 100,
    // not 200.
    EXPECT_EQ(redeem("SCARE_GEM_100", signature), 0);
    EXPECT_EQ(Held("SCARE_GEM"), 100);
}

// Each wait counts from the previous row, not from the start. The claim at 23 hours is too early,
// and one more hour makes 24 and grants the second day. A gap of 49 hours starts the calendar
// over, so the next day is 1 again. From there, five daily claims lead to day 6, and the one after
// that wraps to 0.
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
        // A status reply that grants nothing has an empty reward list but still names the next
        // day.
        EXPECT_EQ(status["rewards"].Size() > 0, granted);
        EXPECT_EQ(status["rewardId"].AsInt(), nextDay);
    }
}

// The cloud records are ones the player can save, so the server has to remember claims elsewhere.
// Each gift is claimed once, its record is overwritten with an empty object, and a second claim
// must leave the balance unchanged.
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
    // Unlike a repeated claim, which is answered without a reward, an unknown social id raises an
    // error.
    EXPECT_THROW(Post("SocialRewardsShop", "NOWHERE"), ServiceError);
}

TEST_F(LocalBackendTest, LostBooksComeBackFromTheirKeptCopyAndNewBooksNeverReplaceIt) {
    namespace fs = std::filesystem;
    const fs::path books = folder / "backend.db";
    const fs::path copy = folder / "last-good/backend.db";
    const fs::path older = folder / "last-good/older/backend.db";
    // Coins earned in a first start; the second start and its exit keep two generations of copies.
    server->Grant("MONSTER_COIN", 60);
    server.emplace(folder, folder / "documents", "");
    server.reset();
    // Read after the server has been closed, so these are finished files. Every row below rebuilds
    // its starting state from these contents.
    const std::map<fs::path, std::string> sound = {
        {books, Files::Read(books).value()}, {copy, Files::Read(copy).value()}, {older, Files::Read(older).value()}};
    // "torn" keeps only the first 100 bytes, "missing" leaves no file, and a state with no branch
    // of its own, such as "empty", writes a file of no length.
    const auto make = [](const fs::path& file, std::string_view state, const std::string& content) {
        Files::Remove(file);
        if (state != "missing") {
            Files::Write(file, state == "sound" ? content : state == "torn" ? content.substr(0, 100) : "");
        }
    };
    std::string log;
    // The listener writes into the local string and is registered under its address, so it has to
    // be removed before the test ends.
    Log::OnLine().Add(&log, [&log](Log::Level, const std::string& line) { log += line + '\n'; });
    const auto lost = [&](std::string_view loss, std::string_view copyState, std::string_view olderState) {
        return fmt::format("backend.db {}, and no sound copy of it was found: {} {}, and {} {}", loss, copy.string(),
                           copyState, older.string(), olderState);
    };
    const std::string earlier = "the settings of an earlier start";
    const std::string though = ", though the data folder holds " + earlier + ";";
    // Books lost with their copies are said, but for a new player's, which are missing too.
    const struct {
        std::string_view books, copy, older;
        std::string earlierUse;
        int coins;
        std::string logged;
    } starts[] = {
        {"missing", "sound", "sound", "", 60, "backend.db was missing, and was put back from its sound copy of "},
        {"empty", "sound", "sound", "", 60, "backend.db was empty, and was put back from its sound copy of "},
        {"missing", "torn", "sound", "", 60, "backend.db was missing, and was put back from its older sound copy of "},
        {"empty", "missing", "sound", "", 60, "backend.db was empty, and was put back from its older sound copy of "},
        {"missing", "missing", "missing", "", 0, ""},
        {"missing", "torn", "missing", "", 0, ""},
        {"missing", "missing", "missing", earlier, 0, lost("was missing", "is missing", "is missing") + though},
        {"empty", "torn", "empty", earlier, 0, lost("was empty", "is damaged", "is empty") + though},
        {"torn", "missing", "missing", "", 0, lost("was damaged", "is missing", "is missing") + ";"},
    };
    // In the third row the newer copy is torn, so the older one supplies the 60 coins. The fifth
    // and seventh rows have the same files and differ only in earlier use: without it the start
    // passes for a new player's and logs no loss. A torn database is reported even without earlier
    // use, since the file itself shows that there were books.
    for (const auto& start : starts) {
        SCOPED_TRACE(fmt::format("backend.db {}, its copy {}, the older {}, earlier use: {}", start.books, start.copy,
                                 start.older, start.earlierUse));
        make(books, start.books, sound.at(books));
        make(copy, start.copy, sound.at(copy));
        make(older, start.older, sound.at(older));
        // Taken before the server starts, with no value for a missing file, so the later
        // comparison also catches a copy that was created where there was none.
        const std::map<fs::path, std::optional<std::string>> before = {{copy, Files::Read(copy)},
                                                                       {older, Files::Read(older)}};
        log.clear();
        server.emplace(folder, folder / "documents", start.earlierUse);
        EXPECT_EQ(Held("MONSTER_COIN"), start.coins);
        // Closing comes before the checks, so that copies written on exit are covered as well.
        server.reset();
        if (start.coins == 0) {
            EXPECT_THAT(log, testing::Not(testing::HasSubstr("put back")));
            if (start.logged.empty()) {
                EXPECT_THAT(log, testing::Not(testing::HasSubstr("no sound copy")));
            } else {
                EXPECT_THAT(log, testing::HasSubstr(start.logged + " so the books start anew"));
            }
            for (const auto& [file, content] : before) {
                EXPECT_EQ(Files::Read(file), content) << file << " is not replaced by books made in this start";
            }
            continue;
        }
        EXPECT_THAT(log, testing::HasSubstr(start.logged));
        EXPECT_THAT(log, testing::HasSubstr("The back end holds again what it held then: MONSTER_COIN 60"));
        // What was put back is sound books, and is kept as such.
        Files::Remove(books);
        // The main file has just been removed again, so the 60 coins can only come from a kept
        // copy.
        server.emplace(folder, folder / "documents", "");
        EXPECT_EQ(Held("MONSTER_COIN"), 60);
        server.reset();
    }
    Log::OnLine().RemoveAll(&log);
}

}  // namespace
}  // namespace zibbo
