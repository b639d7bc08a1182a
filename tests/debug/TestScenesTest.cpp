/*
 * Plays each debug scene in the whole game, works its controls and compares the log and the
 * resulting state with a table. PlayedScene starts a Session on a temporary folder, and tests
 * drive it with text commands. EveryTestScene runs one table row at a time, and a separate test
 * compares the table with the scene files so that a new scene cannot be forgotten. The switch for
 * debug mode uses the same fixture, while the console test needs no session.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "core/D.h"
#include "debug/overlay/DebugLogCanvas.h"
#include "engine/content/Assets.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RichText.h"
#include "playtest/Session.h"
#include "playtest/Sweep.h"
#include "services/login/Developers.h"

namespace zibbo {
namespace {

using playtest::Session;

// One row of the table. Fields left out of a row are empty and check nothing, but the scene is
// still swept and must log no errors.
struct TestScene {
    // Must equal the file name of the scene without its extension, since it is used both to open
    // the scene and to match the folder's contents.
    std::string name;
    /// Logged only when its tools have done their work.
    std::vector<std::string> lines;
    /// Commands that must hold afterwards.
    std::vector<std::string> checks;
    /// The sweep closes adverts early, which one tool reports as an error.
    std::string allowedError;
};

// Built on the first call and kept, so the suite and the completeness test read the same rows.
const std::vector<TestScene>& TestScenes() {
    static const std::vector<TestScene> scenes{
        {"SceneAssetLoaderTEST", {"indexAsset: 4 .. screenOrientation: Landscape"}},
        {"SceneTaskTEST", {"Print Numero: 1", " Fin", "OnTestEventTegister --->"}},
        {"SceneAssetAudioTEST", {"Seleciona el monstruo"}},
        {"SceneAssetAudioTEST_2"},
        {"SceneColliderTEST", {}, {"expect shown \"Collider Line\""}},
        {"ScenePaintBlockTEST",
         {},
         {"press 270 450", "wait 0.1", "expect field Above PaintSurface enabled true",
          "expect field Below PaintSurface enabled false"}},
        {"SceneGameFlowTEST", {"[OnStartPlaing]"}},
        {"SceneProgressTEST", {">> RESULT : {"}, {"expect text initualLevel 7", "expect balance MONSTER_COIN cached"}},
        {"ScenePainterTEST", {}, {"expect field Studio PaintController tool Erase"}},
        {"SceneSortingLayerTEST", {"Opcion: 12"}},
        {"SceneMonsterLoaderTEST",
         {"Opcion: 1 choices.Count: 2"},
         {"expect field Monster/Head SpriteResolver label 012_HEAD_DRAGON"}},
        {"ScenePivotTEST", {"Top Right: "}},
        {"ScenePartsListTEST",
         {"OnClickPart - LLeg", "OnClickMonsterPart - 001_LLEG_FUZZY", "OnClickColoring - Body", "OnClickDone"}},
        {"SceneGridTEST", {"resultInt: 3", "numero de mierdas: 4"}},
        {"SceneAdInspectorTEST",
         {"[OnShowInspectorAD] status: SUCCESS", "[OnShowRewardedAD] status: "},
         {"expect setting AD_DEBUG 1"}},
        {"SceneAdvertsTEST", {"OnAdComplete: SUCCESS", "Showing interstitial ad."}},
        {"SceneAgeSliderTEST", {}, {"tap closeButton", "tap plusButton", "wait 0.1", "expect text Age 51"}},
        {"SceneServicesTEST",
         {"[AnalitycsManager] >> END", "END - SendMonsterEdited", "notificationStatus: Scheduled",
          "END - ShowRewardedAd: "}},
        {"SceneDailyRewardsTEST", {">> PLAYER_ID: ", "secondsTillEndClaimable: 2592010"}},
        {"SceneReceiptTEST", {"sample.gems"}, {"expect setting IAPReceipt_TEST 2"}},
        {"SceneBuyPopupTEST", {}, {}, "no esta controlado"},
        {"SceneCurrencyTEST", {}, {"expect setting SCARE_GEM 5"}},
    };
    return scenes;
}

// GoogleTest finds this by its name and argument type. Without it a failing row would be printed
// as raw bytes.
void PrintTo(const TestScene& scene, std::ostream* out) {
    *out << scene.name;
}

/// The whole game, for a returning player, on a data folder of its own.
class PlayedScene : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so from here on the string holds the real
        // path. The session may only be made after that.
        ASSERT_TRUE(mkdtemp(folder.data()));
        session.emplace(playtest::Options{.dataDir = folder});
        Play({"answered", "set first_game 1"});
    }

    void TearDown() override {
        // The session works on the folder, so it has to end before the folder is removed.
        session.reset();
        std::filesystem::remove_all(folder);
    }

    void Play(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) {
            // Names the command in a failure message. The assertion after it leaves Play at the
            // first command that throws, so the rest of that list is not run.
            SCOPED_TRACE(command);
            ASSERT_NO_THROW(session->Run(command));
        }
    }

    // The last wait gives the scene six seconds to do what it does by itself before a test looks
    // at it.
    void Open(const std::string& scene) { Play({"scene " + scene, "until scene " + scene, "wait 6"}); }

private:
    std::string folder = std::filesystem::temp_directory_path() / "zibbo-scene-XXXXXX";
    std::optional<Session> session;
};

using DebugSwitch = PlayedScene;

class EveryTestScene : public PlayedScene, public testing::WithParamInterface<TestScene> {};

TEST_P(EveryTestScene, AnswersEachOfItsControls) {
    const TestScene& scene = GetParam();
    std::string log;
    // The address of the local log serves as the listener's key. The listener writes to that
    // local, so it has to be removed before the test returns.
    Log::OnLine().Add(&log, [&log](Log::Level, const std::string& line) { log += line + '\n'; });
    Play({"monster Zed dragon 7"});
    // One saved name looks like markup, so every scene that prints monster names is tried with it.
    Play({"write monsters \"{'dataMonster': [{'name': '<b>Bo'}, {'name': 'Zed'}]}\""});
    Open(scene.name);

    // Compared with an empty list instead of asking for emptiness, so a failure prints what the
    // sweep reported.
    EXPECT_EQ(playtest::Sweep(), std::vector<std::string>{});

    Log::OnLine().RemoveAll(&log);
    for (const std::string& error : Log::TakeErrors()) {
        // The test for an empty allowedError is needed: find("") succeeds at position 0, which
        // would excuse every error.
        EXPECT_TRUE(!scene.allowedError.empty() && error.find(scene.allowedError) != std::string::npos) << error;
    }
    for (const std::string& line : scene.lines) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    Play(scene.checks);
}

INSTANTIATE_TEST_SUITE_P(Debug, EveryTestScene, testing::ValuesIn(TestScenes()));

TEST(DebugScenes, NoneIsMissingFromTheTable) {
    for (const auto& file : std::filesystem::directory_iterator(Paths::Assets() / "scenes/debug")) {
        // A count of exactly 1 reports a scene listed twice as well as one that is missing.
        const std::string name = file.path().stem();
        // The shop is no tool, and has scripts of its own.
        EXPECT_TRUE(name == "SceneShop" || std::ranges::count(TestScenes(), name, &TestScene::name) == 1) << name;
    }
}

TEST_F(DebugSwitch, TakesFourTapsOfADeveloperAndOnlyEverGoesOffForAnybodyElse) {
    Open("SceneAssetAudioTEST_2");
    // The list of ids is changed in this shared asset while the game runs. The options are then
    // reopened so that each part starts from a fresh screen.
    const Shared<Developers> developers = Assets::Get<Developers>("core/developers");
    const auto reopenOptions = [&] {
        Scenes::Load("SceneAssetAudioTEST_2");
        Play({"wait 1", "tap btnOptions", "wait 1"});
    };
    const auto isOnAfterTaps = [&](int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            Play({"tap Edition"});
        }
        return Settings::Has(Developers::DEBUG_APPLE);
    };

    reopenOptions();
    EXPECT_FALSE(isOnAfterTaps(4));

    developers->playerIds = {backend::Backend().authentication.PlayerId()};
    reopenOptions();
    // Three taps are not enough and the fourth switches it on. A single tap then switches it off,
    // and the count starts over: four more are needed to switch it on again.
    EXPECT_FALSE(isOnAfterTaps(3));
    EXPECT_TRUE(isOnAfterTaps(1));
    EXPECT_FALSE(isOnAfterTaps(1));
    EXPECT_TRUE(isOnAfterTaps(4));

    // The switch is still on from the step before when the list is replaced. One tap turns it off
    // as before, but four more no longer bring it back.
    developers->playerIds = {""};
    reopenOptions();
    Play({"expect shown indicatorLog"});
    EXPECT_FALSE(isOnAfterTaps(1));
    EXPECT_FALSE(isOnAfterTaps(4));
}

TEST(DebugConsole, ColoursTheLoggersBadgeButNotANameThatLooksLikeATag) {
    std::string shown;
    std::string styled;
    // Sorts the letters by style: bold or coloured ones belong to the badge, plain ones to the
    // message. The tags in the name must come out as plain letters, neither swallowed nor applied.
    for (const StyledLetter& letter :
         ReadLetters(DebugLogCanvas::ForScreen(D::Compose("g##<b><lt>Bo</color></b>").text), true)) {
        (letter.bold || letter.color ? styled : shown) += static_cast<char>(letter.code);
    }
    EXPECT_EQ(styled, "[Tobrin] >");
    EXPECT_EQ(shown, " <b><lt>Bo</color></b>");
}

}  // namespace
}  // namespace zibbo
