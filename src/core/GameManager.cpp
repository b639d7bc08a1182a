/*
 * Keeps the game's lasting state as entries in Settings behind simple accessors, and chooses the
 * language at the start. OnStart runs ChooseLanguage, which loads the texts, selects the locale
 * and then tells the scene's LevelController that it can go on. Changes to music and sound are
 * also announced through SignalsAudio. The mini-game name and the monster progress rules are
 * reached through Instance, so those calls need the component to exist.
 */
#include "core/GameManager.h"

#include "core/SceneManager.h"
#include "core/startup/LanguageDetection.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "minigames/frame/LevelController.h"
#include "monster/records/MonsterProgresConfig.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/PushNotificationsManager.h"

namespace zibbo {

COMPONENT(GameManager)

namespace {

// Saved values are found by these strings, so changing one loses what players have stored under
// it.
constexpr auto KEY_PREV_MONSTER = "prevMonster";
constexpr auto KEY_LANGUAGE = "language";
constexpr auto KEY_MUSIC = "music";
constexpr auto KEY_SOUND_FX = "KEY_SOUND_FX";
constexpr auto KEY_FIRST_GAME = "first_game";
constexpr auto KEY_HAS_MONSTERS = "HAS_MONSTERS";
constexpr auto KEY_NUMBER_OF_MONSTERS = "NUMBER_OF_MONSTERS";
constexpr auto KEY_GRIROSCOPE = "giroscope";
// Only a prefix: the scene name is appended, which gives each scene its own record.
constexpr auto KEY_MAX_POINTS = "MAX_POINTS_";
constexpr auto KEY_NEW_MONSTER = "new_monster";
constexpr auto KEY_EDIT_MONSTER = "EDIT_MONSTER";
constexpr auto KEY_CRASH_MONSTER = "crash_monster";
constexpr auto KEY_OLD_USER = "NEWOLDUSER";
constexpr auto KEY_NO_ADS = "NO_AD_PURCHASE_KEY";
constexpr auto KEY_ADS_COUNTDOWN = "MAX_NUMBER_OF_SHOW_ADS";
constexpr auto KEY_EVENT_BACKGROUND = "EVENT_BACKGROUND";

// A missing entry counts as on, so music and sound play until they are switched off. Any stored
// number other than 1 is off.
bool GetSwitch(const std::string& key) {
    return Settings::GetInt(key, 1) == 1;
}

void SetSwitch(const std::string& key, bool on) {
    Settings::SetInt(key, on ? 1 : 0);
}

}  // namespace

void GameManager::OnCreate() {
    SingletonPersistent::OnCreate();
    SignalsAudio::_QueryMute.Add(this, &GameManager::AnswerMuteQuery);
}

void GameManager::OnStart() {
    // A duplicate lives to the end of its first frame, and must not choose again.
    if (Instance.Get() == this) {
        StartRoutine(ChooseLanguage());
    }
}

Routine GameManager::ChooseLanguage() {
    isLabguageLoaded = false;
    // The mark is kept in Settings and would otherwise survive from an earlier run.
    SetIsFromTitle(false);
    // A failure is logged and the routine goes on, so the locale is still chosen and the scene is
    // still told to continue.
    try {
        co_await Localization::Initialize();
    } catch (const std::exception&) {
        Log::CurrentException("Reading the texts");
    }
    // Detection runs only while no language is stored. Its result is saved, so a later start keeps
    // it even if the device language has changed.
    if (!HasLocaleIndex()) {
        SetLocaleIndex(LanguageDetection::AutoDetectionIndex());
    }
    Localization::Select(GetLocaleIndex());
    // Set before AfterLoadText, so that a controller checking the flag there finds it true.
    isLabguageLoaded = true;
    if (LevelController::controller) {
        LevelController::controller->AfterLoadText();
    } else {
        Log::Warning(
            "Scene needs Level Controller script, you can inherit from Level Controller for custom controller level");
    }
}

// The answer is true when the sound is on, in spite of the name. For any other type the callback
// is not called at all, so the asker needs a default of its own.
void GameManager::AnswerMuteQuery(AudioType type, const std::function<void(bool)>& answer) const {
    if (type == AudioType::MUSIC) {
        answer(GetMusic());
    } else if (type == AudioType::SFX) {
        answer(GetSFX());
    }
}

std::filesystem::path GameManager::getSavePath() {
    return Paths::Save();
}

std::string GameManager::GetNamePrevMonster() {
    return Settings::GetString(KEY_PREV_MONSTER);
}
void GameManager::SetNamePrevMonster(const std::string& name) {
    Settings::SetString(KEY_PREV_MONSTER, name);
}

std::string GameManager::GetNewMonsterName() {
    return Settings::GetString(KEY_NEW_MONSTER);
}
void GameManager::SetNewMonsterName(const std::string& name) {
    Settings::SetString(KEY_NEW_MONSTER, name);
}

std::string GameManager::GetEditMonster() {
    return Settings::GetString(KEY_EDIT_MONSTER);
}
void GameManager::SetEditMonster(const std::string& name) {
    Settings::SetString(KEY_EDIT_MONSTER, name);
}

// Only the presence of the entry counts: SetHasMonster makes this true whatever number it is
// given, even 0, until CleraMonters deletes the entry.
bool GameManager::HasMonsters() {
    return Settings::Has(KEY_HAS_MONSTERS);
}
void GameManager::SetHasMonster(int num) {
    Settings::SetInt(KEY_HAS_MONSTERS, num);
}

int GameManager::GetNumberOfMonsters() {
    return Settings::GetInt(KEY_NUMBER_OF_MONSTERS);
}
void GameManager::SetNumberOfMonsters(int count) {
    Settings::SetInt(KEY_NUMBER_OF_MONSTERS, count);
}

// Deletes the entries instead of writing 0, because HasMonsters and IsFirstGame test for presence.
// Afterwards IsFirstGame is true again, while the number of monsters and the new and edited names
// stay as they were.
void GameManager::CleraMonters() {
    Settings::Delete(KEY_PREV_MONSTER);
    Settings::Delete(KEY_FIRST_GAME);
    Settings::Delete(KEY_HAS_MONSTERS);
}

bool GameManager::IsFirstGame() {
    return !Settings::Has(KEY_FIRST_GAME);
}
void GameManager::SetFirstGame() {
    Settings::SetInt(KEY_FIRST_GAME, 1);
}

// Kept in Settings, so the mark outlasts a change of scene; ChooseLanguage clears it.
bool GameManager::GetIsFromTitle() {
    return Settings::Has(KEY_CRASH_MONSTER);
}
void GameManager::SetIsFromTitle(bool fromTitile) {
    if (fromTitile) {
        Settings::SetInt(KEY_CRASH_MONSTER, 1);
    } else {
        Settings::Delete(KEY_CRASH_MONSTER);
    }
}

bool GameManager::IsOldUserUpdatingApp() {
    return Settings::Has(KEY_OLD_USER);
}
void GameManager::SetIsOldUserUpdatingApp() {
    Settings::SetInt(KEY_OLD_USER, 1);
}

bool GameManager::HasLocaleIndex() {
    return Settings::Has(KEY_LANGUAGE);
}
int GameManager::GetLocaleIndex() {
    return Settings::GetInt(KEY_LANGUAGE);
}
void GameManager::SetLocaleIndex(int index) {
    Settings::SetInt(KEY_LANGUAGE, index);
}

bool GameManager::GetMusic() {
    return GetSwitch(KEY_MUSIC);
}
void GameManager::SetMusic(bool on) {
    SetSwitch(KEY_MUSIC, on);
    // Sent after saving, so a listener that asks for the setting gets the new value. As in
    // AnswerMuteQuery, true means audible.
    SignalsAudio::OnMute(AudioType::MUSIC, on);
}

bool GameManager::GetSFX() {
    return GetSwitch(KEY_SOUND_FX);
}
void GameManager::SetSFX(bool on) {
    SetSwitch(KEY_SOUND_FX, on);
    SignalsAudio::OnMute(AudioType::SFX, on);
}

bool GameManager::GetGirsoscope() {
    return GetSwitch(KEY_GRIROSCOPE);
}
void GameManager::SetGirsoscope(bool on) {
    SetSwitch(KEY_GRIROSCOPE, on);
}

bool GameManager::GetNoAds() {
    return GetSwitch(KEY_NO_ADS);
}
void GameManager::SetNoAds(bool on) {
    SetSwitch(KEY_NO_ADS, on);
}

int GameManager::GetMaxPoinInLevel() {
    return GetMaxPoinInLevel(SceneManager::sceneName());
}
int GameManager::GetMaxPoinInLevel(const std::string& sceneName) {
    return Settings::GetInt(KEY_MAX_POINTS + sceneName);
}
// Overwrites the record of the current scene without comparing, so the caller must check that the
// points are higher.
void GameManager::SetMaxPoinInLevel(int points) {
    Settings::SetInt(KEY_MAX_POINTS + SceneManager::sceneName(), points);
}

// The default is returned while nothing is stored, and it is not saved by asking.
int GameManager::GetMaxNumberOfShowAds(int defaultCount) {
    return Settings::GetInt(KEY_ADS_COUNTDOWN, defaultCount);
}
void GameManager::SetMaxNumberOfShowAds(int count) {
    Settings::SetInt(KEY_ADS_COUNTDOWN, count);
}

int GameManager::GetEventBackground(int defaultCount) {
    return Settings::GetInt(KEY_EVENT_BACKGROUND, defaultCount);
}
void GameManager::SetEventBackground(int count) {
    Settings::SetInt(KEY_EVENT_BACKGROUND, count);
}

// A stored number that matches no season falls back to NONE: 2 gives CHRISTMAS, while 7 gives
// NONE.
EventBackgroundType GameManager::GetSeason() {
    const auto stored = static_cast<EventBackgroundType>(GetEventBackground(0));
    return std::ranges::count(EnumValues<EventBackgroundType>(), stored) > 0 ? stored : EventBackgroundType::NONE;
}

// Held in memory only, unlike the settings above, so it is gone after a restart.
std::string GameManager::GetTranslatedMiniGameName() {
    return Instance->translatedMiniGameName;
}
void GameManager::SetTranslatedMiniGameName(const std::string& name) {
    Instance->translatedMiniGameName = name;
}

void GameManager::InitNotifications() {
    PushNotificationsManager::InicialiceNotifications();
    GameNotificationsManager::InicialiceNotifications();
}

// Besides Instance, this needs monsterProgresConfig to be set, as neither is checked.
float GameManager::CorectPointByLevel(const std::string& sceneLevelName, int points) {
    return Instance->monsterProgresConfig->CorectPointByLevel(sceneLevelName, points);
}

float GameManager::GetMaxPointToNextLevel(int level) {
    return Instance->monsterProgresConfig->GetMaxPointToNextLevel(level);
}

}  // namespace zibbo
