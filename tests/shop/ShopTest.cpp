/*
 * Visits the shop through a scripted playtest session, on a copy of the back end's documents. A
 * test spoils the documents first and then runs its visit inside EXPECT_EXIT, so the session lives
 * in a child process and its verdict comes back as the exit code. The last test needs no session:
 * it builds the currency bar alone.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "playtest/Session.h"
#include "services/login/Developers.h"
#include "shop/currency/BalanceCurrency.h"
#include "support/BackendTest.h"

namespace zibbo {
namespace {

/// The whole shop, on documents that a test may spoil first. A session needs a process of its own.
class ShopTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::copy(Paths::Assets() / "backend", folder / "documents");
    }

    // Replaces the first occurrence only. If the text is not found, replace throws, so a test
    // cannot go on with a document that it failed to spoil.
    void Spoil(const std::string& document, const std::string& from, const std::string& to) const {
        std::string text = Files::Read(folder / "documents" / document).value();
        Files::Write(folder / "documents" / document, text.replace(text.find(from), from.size(), to));
    }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            session->Run(line);
        }
    }

    /// Exits with 0 when the visit met its expectations.
    [[noreturn]] void Visit(const std::function<void()>& visit) {
        session.emplace(playtest::Options{.dataDir = folder / "data", .backendDir = folder / "documents"});
        Play({"answered", "set first_game 1", "scene SceneShop", "until scene SceneShop", "tap btnShop",
              "until scene SceneShop"});
        visit();
        // Leaves without destructors or tear-down, so the errors left in the log have to be
        // counted here. Failed expectations reach the parent process only through this code.
        std::_Exit(HasFailure() || !Log::TakeErrors().empty() ? 1 : 0);
    }

    std::optional<playtest::Session> session;
};

TEST_F(ShopTest, ACardWithoutItsPurchaseIsLeftOutAndAnOddAddressIsNotWaitedFor) {
    Spoil("economy.yaml", "id: PACK_ROCKY", "id: PACK_GONE");
    // Only the grid can show a card that costs nothing.
    Spoil("SHOP_CONFIG.yaml", "type: 0, purchaseId: PACK_BATTY", "type: 4, purchaseId: FREE_AND_WIDE");
    Spoil("DAILY_REWARDS_CONFIG.yaml", "https://zibbo.example/x", "market://zibbo");
    const auto visit = [this] {
        // Both errors were logged while the shop opened. Taking them here also keeps them from
        // failing the visit at its exit.
        EXPECT_THAT(Log::TakeErrors(),
                    testing::ElementsAre(testing::HasSubstr("PACK_ROCKY"), testing::HasSubstr("FREE_AND_WIDE")));
        Play({"expect gone PACK_ROCKY", "expect shown PACK_OCTO", "tap TabGifts", "tap SOCIAL_REWARD_X",
              "until shown SOCIAL_REWARD_X/btnPurchased 0.9"});
    };
    EXPECT_EXIT(Visit(visit), testing::ExitedWithCode(0), "");
}

TEST_F(ShopTest, AFollowCardTellsTheGrownUpWhenNothingCanOpenItsPage) {
    const auto visit = [this] {
        // The test's folder holds no programs, so nothing that opens a page can be found. The
        // change ends with the child process.
        setenv("PATH", folder.c_str(), 1);
        Play({"tap TabGifts", "tap SOCIAL_REWARD_X", "until shown popUpNoBrowser 1", "wait 0.4", "expect fits",
              "tap popUpNoBrowser/btnConfirm", "expect gone popUpNoBrowser"});
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    };
    EXPECT_EXIT(Visit(visit), testing::ExitedWithCode(0), "");
}

TEST_F(ShopTest, TheDeveloperModeGrantsNothingAndCountsOnlyForADeveloper) {
    const auto visit = [this] {
        const auto buyGems = [this] { Play({"tap SCARE_GEM_100", "wait 0.6", "tap StoreBuy", "wait 1"}); };
        Play({"set DEBUG_APPLE 1", "tap TabGems"});
        buyGems();
        // The flag alone does not make a developer: this purchase is a real one and brings 100
        // gems.
        Play({"tap uiPopUpObtainedRealPurchaseVertical/btnClose", "expect balance SCARE_GEM 100"});

        const auto developers = Assets::Get<Developers>("core/developers");
        // Now the player is listed, so the same purchase runs in developer mode. It completes
        // without an error window, and the balance stays at 100.
        developers->playerIds.push_back(Backend().authentication.PlayerId());
        buyGems();
        Play({"expect gone UiShopVignette", "expect gone popUpNoInternet", "expect balance SCARE_GEM 100"});
    };
    EXPECT_EXIT(Visit(visit), testing::ExitedWithCode(0), "");
}

TEST_F(ShopTest, TheSizeOfOneBurstDoesNotStickToTheNext) {
    Build("- {use: ui/canvas, children: [{use: shop/currency-bar}]}");
    // Throws a gain of five gems and counts the particles in the air a moment later; -1 asks for
    // the usual number.
    const auto flying = [](int particles) {
        CurrencyBarInput gain = BalanceCurrency::CreatCurrencyBarInputCachedGems(5);
        gain.Particles = particles;
        BalanceCurrency::ChacheAndThrowParticles(gain);
        FrameLoop::Run(0.1);
        return Scenes::Find("particleScarGem")->Get<ParticleSystem>()->ParticleCount();
    };
    const int usual = flying(-1);
    // If the usual burst had one particle, the checks below could not tell a size that sticks from
    // one that does not.
    ASSERT_GT(usual, 1);
    EXPECT_EQ(flying(1), 1);
    EXPECT_EQ(flying(-1), usual);
}

}  // namespace
}  // namespace zibbo
