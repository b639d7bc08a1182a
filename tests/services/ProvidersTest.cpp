/*
 * Drives the sign-in providers, the economy's retry helper and the receipt converter directly
 * against the local back end, without starting the services. Requests that take time are finished
 * by stepping frames; where a test takes a result without stepping, the answer has to be there at
 * once.
 */
#include "core/utils/TextUtils.h"
#include "services/economy/AppleJsonForEconomy.h"
#include "services/economy/Utils.h"
#include "services/login/VantorApple.h"
#include "services/login/VantorAppleGameCenter.h"
#include "services/login/VantorPlayGames.h"
#include "support/BackendTest.h"

namespace zibbo {
namespace {

using testing::HasSubstr;
using ProvidersTest = BackendTest;

TEST_F(ProvidersTest, ACachedCredentialIsUsedAgainUntilItIsClearedOrASignInFails) {
    VantorApple& provider = VantorApple::Build();
    // Apple's provider gets its own Update before each frame, which Await would not give it, so
    // the login is pumped here by hand.
    const auto login = [&provider] {
        for (const auto attempt = provider.Login(); !attempt.IsDone(); FrameLoop::Step()) {
            VantorApple::Update();
        }
        return provider.Token();
    };
    const std::string first = login();
    EXPECT_TRUE(provider.IsSignedIn());
    EXPECT_EQ(login(), first);
    provider.Crear();
    EXPECT_FALSE(provider.IsSignedIn());
    EXPECT_NE(login(), first);
    EXPECT_TRUE(Await(VantorPlayGames::Build().Login())->IsSignedIn());

    // The login before this left a credential behind. A failing sign-in must therefore do two
    // things: answer with no token, and remove what was stored.
    server->SetFailing("signin", true);
    EXPECT_EQ(login(), NO_TOKEN);
    EXPECT_EQ(provider.Message(), "Retrieving Apple Id Token failed.");
    EXPECT_FALSE(Backend().credentials.Get("AppleTokenIdKey"));
    EXPECT_EQ(Await(VantorPlayGames::Build().Login())->Token(), NO_TOKEN);
}

TEST_F(ProvidersTest, TheGameCenterAnswersAtOnceAndSignsNobodyIn) {
    const VantorAppleGameCenter* provider = VantorAppleGameCenter::Build().Login().Result();
    EXPECT_FALSE(provider->IsSignedIn());
    EXPECT_EQ(provider->Token(), NO_TOKEN);
}

TEST_F(ProvidersTest, ARateLimitIsWaitedOutOnceUnlessItIsOverAMinute) {
    int reads = 0;
    const auto read = [&reads] {
        ++reads;
        return Backend().gameAccount.Authenticate();
    };
    // 61 seconds is over the limit, so the refusal is ready without a single frame.
    EXPECT_EQ(Utils::RetryEconomyFunction<bool>(read, 61).Result(), std::nullopt);
    const auto retry = Utils::RetryEconomyFunction<bool>(read, 60);
    FrameLoop::Run(59);
    // Still zero after 59 of the 60 seconds: the wait comes before the read, and the refused call
    // above never read either.
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(Await(retry).has_value());
    EXPECT_EQ(reads, 1);
}

TEST_F(ProvidersTest, AReceiptIsConvertedWithoutReachingTheLog) {
    const std::string purchase =
        TextUtils::EncodeBase64(R"({ "product-id" = "SECRET;1"; "purchase-date" = "2026-01-05 10:00"; })");
    // The purchase is encoded on its own and then again inside the receipt, so the converter has
    // two layers to open.
    const std::string receipt = TextUtils::EncodeBase64(R"({ "signature" = "SECRET"; "purchase-info" = ")" + purchase +
                                                        R"("; "signing-status" = "0"; })");
    std::string log;
    Log::OnLine().Add(&log, [&log](Log::Level, const std::string& line) { log += line; });
    const Value json = Value::ParseJson(AppleJsonForEconomy(receipt, true).JSON());
    Log::OnLine().RemoveAll(&log);

    EXPECT_EQ(json["status"].AsString(), "0");
    // The semicolon also separates the fields, so one inside a value comes out as a comma; the
    // space in the date below is dropped.
    EXPECT_EQ(json["receipt"]["product_id"].AsString(), "SECRET,1");
    EXPECT_EQ(json["receipt"]["purchase_date"].AsString(), "2026-01-0510:00");
    EXPECT_TRUE(json["receipt"]["bid"].IsNull());
    EXPECT_THAT(log, HasSubstr("[Result Economy JSON]"));
    // Neither the decoded values nor the encoded purchase may be logged. The line before shows
    // that something was, so this cannot pass on an empty log.
    EXPECT_THAT(log, testing::Not(testing::AnyOf(HasSubstr("SECRET"), HasSubstr(purchase))));
    EXPECT_ANY_THROW(AppleJsonForEconomy(TextUtils::EncodeBase64("no receipt"), false));
}

}  // namespace
}  // namespace zibbo
