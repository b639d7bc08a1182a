/*
 * Tests the services from their start-up on: a test prepares the back end, files or settings,
 * instantiates "Systems", steps frames, and compares what the managers answer with what the server
 * holds. Documents and grants are put in place before the start-up so that it finds them. Errors
 * that a test provokes have to be taken from the log, because the tear-down fails on any that
 * remain. The later part crosses every kept cache file with every kind of damage, once with the
 * configuration out of reach and once after a healthy start.
 */
#include <numeric>

#include "core/GameManager.h"
#include "core/files/Scrambler.h"
#include "engine/app/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "services/VantorServiceInicilicer.h"
#include "services/adverts/SignalsAd.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/cloud/CloudSaveManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/config/ServiceCache.h"
#include "services/config/Version.h"
#include "services/consent/UiPopUpUserAge.h"
#include "services/economy/EconomyManager.h"
#include "services/notifications/GameNotificationsManager.h"
#include "shop/currency/BalanceCurrency.h"
#include "shop/currency/PrintDailyRewards.h"
#include "support/BackendTest.h"

namespace zibbo {
namespace {

using testing::ElementsAre;
using enum AdManager::Status;

TEST(Versions, CompareByNumberAndRefuseAnythingElse) {
    // A part that is absent sorts below an explicit zero. The next line shows that parts compare
    // as numbers: 10 is above 9, although "1.10" sorts before "1.9.9" as text.
    EXPECT_LT(ParseVersion("1.2"), ParseVersion("1.2.0"));
    EXPECT_LT(ParseVersion("1.9.9"), ParseVersion("1.10"));
    // At least two parts are needed, five are too many, and each has to be a plain number without
    // a sign.
    for (const char* text : {"", "1", "1.", "1.x", "1.-2", "1.2.3.4.5"}) {
        EXPECT_ANY_THROW(ParseVersion(text)) << text;
    }
}

TEST(Ages, CountOnlyTheBirthdaysReached) {
    EXPECT_EQ(AgeInYears({2010, 6, 15}, {2024, 6, 14}), 13);
    EXPECT_EQ(AgeInYears({2010, 6, 15}, {2024, 6, 15}), 14);
    // A birthday on 29 February counts as reached on the 28th in a year without a leap day.
    EXPECT_EQ(AgeInYears({2020, 2, 29}, {2023, 2, 28}), 3);
    // A birth later in the same year gives 0 years less the birthday not yet reached, so -1 and
    // not 0.
    EXPECT_EQ(AgeInYears({2024, 12, 1}, {2024, 6, 15}), -1);
}

TEST(Ages, DecideHowMildTheAdvertsAre) {
    using enum backend::MaxAdContentRating;
    // Both sides of each boundary: PG starts at 7, T at 12 and MA at 18. The -1 that a birth date
    // in the future yields gets the mildest rating.
    for (const auto& [age, rating] : {std::pair{-1, G}, {6, G}, {7, PG}, {11, PG}, {12, T}, {17, T}, {18, MA}}) {
        EXPECT_EQ(AdManager::GetMaxAdContentRating(age), rating) << age;
    }
}

class ServicesTest : public BackendTest {
protected:
    // Returns without stepping a frame, so a test can act while the start-up is still under way.
    // The age and the consent are set first, so that the start-up finds both already given.
    void Boot() {
        Application::unattended = true;
        Settings::SetInt("USER_AGE", 6);
        server->GiveConsent();
        Assets::Instantiate("Systems");
    }
    /// Boots, and waits until the adverts have been loaded ahead.
    void StartUp() {
        Boot();
        FrameLoop::Run(4);
    }
    // The callback holds the fixture's address and appends each status as it arrives.
    AdManager::Callback Note() {
        return [this](AdManager::Status status) { answers.push_back(status); };
    }
    // Lets an advert run for the given time and closes it if its button is there by then. The last
    // second lets the answer arrive. With no advert on screen it only passes the time.
    static void Watch(float seconds) {
        FrameLoop::Run(seconds);
        if (Scenes::Find("AdvertClose")) {
            Press("AdvertClose");
        }
        FrameLoop::Run(1);
    }

    // In the order of arrival, which is not always that of the requests: a refusal can overtake a
    // show that is still playing.
    std::vector<AdManager::Status> answers;
};

TEST_F(ServicesTest, AnOutdatedGameIsStopped) {
    Files::Write(folder / "documents/config.yaml",
                 R"({UTIL: "NzIxOQ==", CLIENT_VERSION_MIN: "99.0.0", CLIENT_VERSION_LATEST: "99.0.0"})");
    StartUp();
    EXPECT_TRUE(VantorServiceInicilicer::HasFailed());
    EXPECT_TRUE(Scenes::Find("popUpNewVersion"));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("Need New Version")));
}

TEST_F(ServicesTest, EveryThirdRequestShowsAnAdvertCountingOneMadeDuringTheStartUp) {
    // Only booted, so the first request falls into the start-up. It has to count all the same,
    // which puts the adverts on the third and sixth requests.
    Boot();
    Build("- {name: Rules, AdStrategyDisplayHandler: }");
    for (int request = 0; request < 6; ++request) {
        SignalsAd::OnTryShowIntersitialAd("Ad_Minigame", Note());
        Watch(2);
    }
    EXPECT_THAT(answers, ElementsAre(NOT_SHOWN, NOT_SHOWN, SUCCESS, NOT_SHOWN, NOT_SHOWN, SUCCESS));
}

TEST_F(ServicesTest, OnlyAnAdvertWatchedToItsEndIsRewardedAndEveryShowIsAnsweredOnce) {
    StartUp();
    const auto show = [this] { AdManager::Instance->Show(AdManager::Type::REWARDED_VIDEO, Note()); };
    show();
    // Asked while the first show is running, so its BUSY is the first answer. The first show is
    // then closed after one second, too early for a reward, and gives the ERROR that follows.
    show();
    Watch(1);
    show();
    Watch(5);
    server->SetFailing("adverts", true);
    show();
    Watch(1);
    show();
    Watch(1);
    // The retry of the failed show is still running, and must not end this one.
    server->SetFailing("adverts", false);
    show();
    Watch(7);
    // Six shows, six answers: refused, closed early, watched, two while the adverts fail, and
    // watched again.
    EXPECT_THAT(answers, ElementsAre(BUSY, ERROR, SUCCESS, ERROR, ERROR, SUCCESS));
    // The failing adverts log errors whose number does not matter here; they are taken only so
    // that the tear-down finds none.
    Log::TakeErrors();
}

TEST_F(ServicesTest, RemovingAdvertsCountsOnlyOnceTheCloudHasIt) {
    StartUp();
    server->SetFailing("cloudsave", true);
    // The cloud refuses the save, so the purchase reports false and logs one error. Only the
    // second attempt, which the cloud accepts, counts.
    EXPECT_FALSE(Await(CloudSaveManager::Instance->BuyRealAdPurchased()));
    EXPECT_THAT(Log::TakeErrors(), testing::SizeIs(1));
    server->SetFailing("cloudsave", false);
    EXPECT_TRUE(Await(CloudSaveManager::Instance->BuyRealAdPurchased()));
    Build("- {name: Rules, AdStrategyDisplayHandler: }");
    SignalsAd::OnShowIntersitialAd("Monster_Creation", Note());
    // No frame is stepped after the request, so the callback has to be called within it, even
    // though no advert is shown.
    EXPECT_THAT(answers, ElementsAre(NOT_SHOWN));
}

TEST_F(ServicesTest, APaidPriceLeavesTheCachedBalanceEvenOnAFullDisk) {
    server->Grant("MONSTER_COIN", 1000);
    StartUp();
    const auto purchase = EconomyManager::Instance->MakeVirtualPurchaseAsync("PIECE_008_HEAD_ROCKY");
    // Set once the purchase has been started, so from here on each change to a file fails as on a
    // full disk. It is lifted as soon as the purchase has been answered.
    Files::beforeChange = [](const auto&) { throw std::system_error(ENOSPC, std::generic_category()); };
    EXPECT_TRUE(Await(purchase));
    Files::beforeChange = {};
    EXPECT_THAT(Log::TakeErrors(), testing::SizeIs(1));
    EXPECT_LT(Held("MONSTER_COIN"), 1000);
    // The failed write costs one logged error but not the new balance: the cached amount has to
    // match the server's, which is below the 1000 granted.
    EXPECT_EQ(BalanceCurrency::GetCached(CurrencyType::MONSTER_COIN), Held("MONSTER_COIN"));
}

TEST_F(ServicesTest, AnOpaqueReceiptIsRedeemedAndABadOneIsRefusedWithoutBeingQuoted) {
    StartUp();
    const auto redeem = [](const backend::Product& product) {
        return Await(EconomyManager::Instance->MakeAppleRealPurchaseAsync(product, "SCARE_GEM_100")).has_value();
    };
    const backend::Product paid = PayFor100Gems();
    // Three ways to be bad: JSON that breaks off, a payload that is not JSON, and a payload that
    // is JSON but holds nothing. The first two carry a marker that the error must not repeat.
    for (const char* receipt : {R"({"Payload": "SECRET)", R"({"Payload": "SECRET"})", R"({"Payload": "{}"})"}) {
        // A copy, so that the good receipt stays intact for the last redemption. The refusals
        // before it must neither use it up nor credit anything, hence exactly 100 gems.
        backend::Product forged = paid;
        forged.receipt = receipt;
        EXPECT_FALSE(redeem(forged)) << receipt;
        EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::Not(testing::HasSubstr("SECRET")))) << receipt;
    }
    EXPECT_TRUE(redeem(paid));
    EXPECT_EQ(Held("SCARE_GEM"), 100);
}

TEST_F(ServicesTest, TheWholeOfALongInventoryIsRead) {
    std::vector<int> items(250);
    // The items are numbered 1 to 250. Looking for the last one shows that the reading did not
    // stop after a first portion.
    std::iota(items.begin(), items.end(), 1);
    Files::Write(folder / "documents/economy.yaml",
                 "{currencies: [MONSTER_COIN, SCARE_GEM], realMoneyPurchases: [], virtualPurchases: "
                 "[{id: ALL, currency: MONSTER_COIN, price: 0, items: " +
                     ToValue(items).ToJson() + "}]}");
    StartUp();
    Await(Backend().economy.MakeVirtualPurchase("ALL"));
    Await(EconomyManager::Instance->RefreshInventory(Settings::GetInt("UTIL")));
    EXPECT_TRUE(EconomyManager::Instance->IsInInventory("250"));
}

TEST_F(ServicesTest, ARepeatedReminderArrivesOnceEvenAfterADamagedList) {
    // Written before the start-up, so that the manager meets a list that it cannot read.
    Files::Write(Paths::Save() / GameNotificationsManager::DefaultFilename, "rubbish");
    StartUp();
    GameManager::InitNotifications();
    FrameLoop::Run(2);
    int received = 0;
    Backend().notifications.received.Add([&received] { ++received; });
    GameNotificationsManager::ScheduleNotification(LocalNotificationTriggerAction::COLLECT_DAILY_REWARD);
    GameNotificationsManager::ScheduleNotification(LocalNotificationTriggerAction::COLLECT_DAILY_REWARD);
    // The leaps add up: nothing after 23 hours, one arrival after 25. The second scheduling must
    // not bring a second arrival.
    for (const auto& [leap, expected] : {std::pair{23h, 0}, {2h, 1}}) {
        Calendar::Set(Calendar::Now() + leap);
        FrameLoop::Run(2);
        EXPECT_EQ(received, expected);
    }
}

TEST_F(ServicesTest, AClosingReminderCountsFromTheLastTimeThatThePlayerLeft) {
    StartUp();
    GameManager::InitNotifications();
    FrameLoop::Run(2);
    std::vector<std::string> received;
    Backend().notifications.received.Add([&](const backend::DeviceNotification& due) { received.push_back(due.text); });
    // Changes the focus first and then moves the clock, so the time counts as spent in that state.
    // The frames afterwards let anything due be delivered.
    const auto pass = [](bool focused, std::chrono::hours time) {
        FrameLoop::NotifyFocus(focused);
        Calendar::Set(Calendar::Now() + time);
        FrameLoop::Run(2);
    };
    GameNotificationsManager::ScheduleNotification(LocalNotificationTriggerAction::IN_LOBBY, std::string("Bo"));
    pass(false, 2h);
    pass(true, 4h);
    pass(false, 2h);
    // Eight hours have passed since the scheduling, but only two since the player last left. A
    // reminder counted from the scheduling or from the first leaving would have come by now; two
    // more hours away bring it.
    EXPECT_THAT(received, testing::IsEmpty());
    Calendar::Set(Calendar::Now() + 2h);
    FrameLoop::Run(2);
    EXPECT_THAT(received, ElementsAre(testing::HasSubstr("Bo")));
}

TEST_F(ServicesTest, AnEventCarriesThePlayerItsDurationAndItsEnumerationsAsNumbers) {
    StartUp();
    AnalitycsManager::StartStoreVisit();
    Calendar::Set(Calendar::Now() + 3s);
    AnalitycsManager::SendStoreVisit({StorePreviousScreen::LOBBY});
    // Compares the whole text of the newest event, so a field added, renamed or moved fails here.
    // LOBBY is sent as 1, and the three seconds by which the clock was moved as 3000.
    EXPECT_EQ(server->Inspect()["events"].Items().back()["parameters"].ToJson(),
              fmt::format(R"({{"vantorPlayerID":"{}","storePreviousScreen":1,"storeTimeSpentMs":3000}})",
                          Backend().authentication.PlayerId()));
}

TEST_F(ServicesTest, TheBarCountsAGainWhenItLandsAndSkipsAnUnknownReward) {
    server->Grant("MONSTER_COIN", 100);
    StartUp();
    Build("- {use: ui/canvas, name: Canvas, children: [{use: shop/currency-bar}]}");
    const auto shown = [] { return Scenes::Find("Coins/Label")->Get<Text>()->PlainText(); };
    FrameLoop::Step();
    DailyRewardsDTO status;
    // The unknown reward stands first, so the coins arrive only if it is skipped without ending
    // the loop.
    status.rewards = {{"SOCKS", 3}, {"MONSTER_COIN", 25}};
    PrintDailyRewards::ProcessDailyRewards(status, 5);
    FrameLoop::Run(0.3);
    // The 25 coins are still on their way, so the bar keeps the old amount until they land.
    EXPECT_EQ(shown(), "100");
    FrameLoop::Run(2);
    EXPECT_EQ(shown(), "125");
    BalanceCurrency::DecrementCoins(40);
    FrameLoop::Run(0.3);
    // Spending is not held back like a gain: 125 less 40 shows within the same 0.3 seconds.
    EXPECT_EQ(shown(), "85");
}

/// A file in which the services keep what they fetched, and whether its reader finds a record in it.
struct Cache {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* file;
    /// The configuration's document that it keeps; the economy's files are written again by every start.
    const char* document;
    // Asks the managers, so it can be called only once the services have been started.
    std::function<bool()> found;
};

// GoogleTest finds this by its name and prints the cache's name instead of its raw bytes.
void PrintTo(const Cache& cache, std::ostream* out) {
    *out << cache.name;
}

constexpr int KEY = 7219;  // The one that the back end's configuration gives.

// Each turns a file's content into what is written in its place. Scramble serves as its own
// inverse: the inner call takes KEY off and the outer one puts 7220 on. The names are repeated in
// the suite's list of values, and one that is not found here throws.
const std::map<std::string, std::function<std::string(const std::string&)>> HARMS{
    {"Truncated", [](const std::string& content) { return content.substr(0, content.size() / 2); }},
    {"Empty", [](const std::string&) { return std::string(); }},
    {"OfAnotherKey", [](const std::string& content) { return Scramble(Scramble(content, KEY), KEY + 1); }},
};

// Runs each test for one cache and one harm. Await is made public because the readers in CACHES
// are lambdas outside the class.
class DamagedCache : public ServicesTest, public testing::WithParamInterface<std::tuple<Cache, std::string>> {
public:
    using BackendTest::Await;

protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Listens from before the start-up, since a file may already be set aside during it. The
        // fixture's address is the key by which the tear-down removes the listener.
        Log::OnLine().Add(this, [this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Warning) {
                warnings += line + '\n';
            }
        });
    }
    void TearDown() override {
        Log::OnLine().RemoveAll(this);
        ServicesTest::TearDown();
    }
    static const Cache& Kept() { return std::get<0>(GetParam()); }
    static std::filesystem::path File() { return Paths::Save() / Kept().file; }
    void Harm() {
        // Throws if the file does not exist, so the cache has to be kept first. The harmed bytes
        // are remembered to be compared with the file that was set aside.
        damaged = HARMS.at(std::get<1>(GetParam()))(Files::Read(File()).value());
        Files::Write(File(), damaged);
    }
    /// It counts as no file: it is moved whole to `damaged/`, and the log says so.
    void ExpectSetAside() const {
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_EQ(Files::Read(Paths::Data() / "damaged/1" / Kept().file), damaged);
        // The log tells the two cases apart: an emptied file "is empty", a shortened or wrongly
        // scrambled one "is damaged".
        EXPECT_THAT(warnings,
                    testing::HasSubstr(fmt::format("{}, is {}", Kept().file, damaged.empty() ? "empty" : "damaged")));
    }

    std::string damaged;
    std::string warnings;
};

const Cache CACHES[] = {
    {"Shop", "U0hPUF9EQVRB", "SHOP_CONFIG",
     [] { return DamagedCache::Await(RemoteConfigManager::Instance->GetShopConfigData(true)) != nullptr; }},
    {"Game", "R0FNRV9DT05GSUdfREFUQQ==", "GAME_CONFIG",
     [] {
         // This reader throws where the others return nothing, so the exception is turned into
         // "not found".
         try {
             return DamagedCache::Await(RemoteConfigManager::Instance->GetGameConfigData(true)) != nullptr;
         } catch (const std::runtime_error&) {
             return false;
         }
     }},
    {"DailyRewards", "REFJTFlfUkVXQVJEU19DT05GSUc=", "DAILY_REWARDS_CONFIG",
     [] { return !RemoteConfigManager::Instance->GetCachedDailyRewardsConfig().dailyRewards.empty(); }},
    {"Creator", "Q1JFQVRPUl9DT05GSUc=", "CREATOR_CONFIG",
     [] { return DamagedCache::Await(RemoteConfigManager::Instance->GetPieceAvailableData(true)) != nullptr; }},
    {"Purchases", EconomyManager::PURCHASE_DATA, nullptr,
     [] { return DamagedCache::Await(EconomyManager::Instance->GetCachePurchaseListData(true)) != nullptr; }},
    {"Inventory", EconomyManager::PLAYER_INVENTORY_DATA, nullptr,
     [] { return EconomyManager::Instance->GetCachePlayerInventory() != nullptr; }},
};

/// What a start that fetched all would have kept: the back end's documents, and an economy that sold nothing.
void KeepCaches(const std::filesystem::path& documents) {
    // The readers need the same key that scrambles the files below, and with the configuration
    // failing they cannot fetch it.
    Settings::SetInt(ServiceCache::UTIL, KEY);
    for (const Cache& cache : CACHES) {
        const std::string json =
            cache.document ? Value::LoadYaml(documents / fmt::format("{}.yaml", cache.document)).ToJson() : "{}";
        ServiceCache::Open(cache.file).SaveWithKey(json, KEY);
    }
}

TEST_P(DamagedCache, CountsAsNoneWhenTheConfigurationCannotBeFetched) {
    KeepCaches(folder / "documents");
    Harm();
    server->SetFailing("config", true);
    StartUp();
    if (Kept().document) {
        // As with no cache: the start-up ends, and says that the game is offline.
        EXPECT_TRUE(VantorServiceInicilicer::HasFailed());
        EXPECT_TRUE(Scenes::Find("popUpNoInternet")->IsActive());
        EXPECT_FALSE(Kept().found());
        ExpectSetAside();
    } else {
        // The start replaces the economy's files before anyone reads them, so the damage goes
        // unnoticed and nothing is set aside.
        EXPECT_TRUE(VantorServiceInicilicer::IsInitialized);
        EXPECT_TRUE(Kept().found()) << "the economy's start writes it afresh";
        EXPECT_FALSE(std::filesystem::exists(Paths::Data() / "damaged"));
    }
    Log::TakeErrors();
}

TEST_P(DamagedCache, IsSetAsideByItsReader) {
    StartUp();
    // Stops the test here if the start kept nothing, as there would be no file to harm.
    ASSERT_TRUE(Kept().found());
    Harm();
    EXPECT_FALSE(Kept().found());
    ExpectSetAside();
    // The next fetch writes it afresh.
    Await(RemoteConfigManager::Instance->GetShopConfigData(false));
    // One fetch of the configuration and one of the economy have to restore whichever of the six
    // files this case harmed.
    Await(EconomyManager::Instance->GetCachePurchaseListData(false));
    EXPECT_TRUE(Kept().found());
}

// Six caches by three harms make 18 cases for each test, named like "ShopTruncated".
INSTANTIATE_TEST_SUITE_P(EveryCache, DamagedCache,
                         testing::Combine(testing::ValuesIn(CACHES),
                                          testing::Values("Truncated", "Empty", "OfAnotherKey")),
                         [](const auto& info) { return std::get<0>(info.param).name + std::get<1>(info.param); });

}  // namespace
}  // namespace zibbo
