/*
 * Covers settings that survive a restart, the choice of language on the first run, and singletons
 * that give way to an earlier instance. The tests change static state shared by the whole process,
 * so they set up or restore what they depend on.
 */
#include "core/GameManager.h"
#include "core/SingletonScene.h"
#include "core/startup/LanguageDetection.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Settings.h"
#include "support/CoreTest.h"

namespace zibbo {

using GameManagerTest = CoreTest;

TEST_F(GameManagerTest, SwitchesAreOnUntilSetAndOutlastARestart) {
    Settings::Open(folder / "settings.db");
    EXPECT_TRUE(GameManager::GetMusic() && GameManager::GetSFX() && GameManager::GetNoAds());
    GameManager::SetMusic(false);
    GameManager::SetHasMonster(0);
    // Written straight to the settings to store a number other than 0 or 1: 2 must read as off.
    // For monsters the stored 0 must read as having some.
    Settings::SetInt("giroscope", 2);

    Settings::Close();
    Settings::Open(folder / "settings.db");
    EXPECT_FALSE(GameManager::GetMusic());
    EXPECT_FALSE(GameManager::GetGirsoscope());
    EXPECT_TRUE(GameManager::GetSFX());
    EXPECT_TRUE(GameManager::HasMonsters());
}

TEST_F(GameManagerTest, TheDeviceChoosesTheLanguageOnlyOnTheFirstRun) {
    const std::string deviceLanguage = Localization::DeviceLanguage();
    Settings::Delete("language");
    for (const char* language : {"es", "de"}) {
        // The old manager has to go first, or the newly built one would be the duplicate and be
        // removed.
        DestroyImmediate(GameManager::Instance->node);
        Localization::SetDeviceLanguage(language);
        GameManager::SetIsFromTitle(true);
        Build("- {name: Systems, GameManager: }");
        FrameLoop::Run(0.1);
        // The first pass picks index 4 from "es" and stores it. The second still gives 4 although
        // the device now says "de".
        EXPECT_EQ(Localization::Selected(), 4);
        EXPECT_FALSE(GameManager::GetIsFromTitle());
    }
    EXPECT_EQ(LanguageDetection::LanguageIndex("pt"), 0);
    // Device language and selection are static, so later tests would otherwise inherit them.
    Localization::SetDeviceLanguage(deviceLanguage);
    Localization::Select(0);
}

// Fails the test if OnAwake ever runs on an instance.
struct Solo : SingletonScene<Solo> {
    void OnAwake() override { ADD_FAILURE(); }
};

TEST_F(GameManagerTest, ADuplicateSingletonMakesWayForTheFirst) {
    const Ref<GameManager> first = GameManager::Instance;
    const Ref<Node> duplicate = Build("- {name: Duplicate, GameManager: }");
    const Ref<Node> holder = Node::Create("Holder");
    const Ref<Solo> solo = holder->Add<Solo>();
    const Ref<Solo> second = holder->Add<Solo>();
    FrameLoop::Step();
    // A duplicate GameManager takes its whole node with it, while a second Solo loses only the
    // component and its holder stays.
    EXPECT_TRUE(first && GameManager::Instance == first && !duplicate);
    EXPECT_TRUE(holder && Solo::Instance == solo && !second);
}

}  // namespace zibbo
