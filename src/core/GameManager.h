#pragma once

#include <filesystem>

#include "core/EventBackgroundType.h"
#include "core/SingletonPersistent.h"
#include "core/signals/SignalsAudio.h"

namespace zibbo {

class MonsterProgresConfig;

/// The game's stored settings, by name. Nothing is cached: every call reads or writes the store. As it starts, it also
/// chooses the language.
class GameManager : public SingletonPersistent<GameManager> {
public:
    /// True from the moment the language has been chosen.
    static inline bool isLabguageLoaded = false;

    /// The folder of the monsters and the caches.
    static std::filesystem::path getSavePath();

    /// The monster last played or chosen.
    static std::string GetNamePrevMonster();
    static void SetNamePrevMonster(const std::string& name);
    /// A monster that has yet to walk into the lobby.
    static std::string GetNewMonsterName();
    static void SetNewMonsterName(const std::string& name);
    static std::string GetEditMonster();
    static void SetEditMonster(const std::string& name);
    /// True once any number has been stored, even 0.
    static bool HasMonsters();
    static void SetHasMonster(int num);
    static int GetNumberOfMonsters();
    static void SetNumberOfMonsters(int count);
    /// Forgets the last monster, and that the player has played or has monsters.
    static void CleraMonters();

    static bool IsFirstGame();
    /// Marks the first game as *over*.
    static void SetFirstGame();
    /// False again at every start.
    static bool GetIsFromTitle();
    static void SetIsFromTitle(bool fromTitile);
    static bool IsOldUserUpdatingApp();
    static void SetIsOldUserUpdatingApp();

    static bool HasLocaleIndex();
    static int GetLocaleIndex();
    static void SetLocaleIndex(int index);

    /// The switches are all on until they are set.
    static bool GetMusic();
    static void SetMusic(bool on);
    static bool GetSFX();
    static void SetSFX(bool on);
    static bool GetGirsoscope();
    static void SetGirsoscope(bool on);
    /// Only half of the decision: adverts go when the cloud's flag is set too.
    static bool GetNoAds();
    static void SetNoAds(bool on);

    /// The best score of the active scene, or of a named one.
    static int GetMaxPoinInLevel();
    static int GetMaxPoinInLevel(const std::string& sceneName);
    static void SetMaxPoinInLevel(int points);

    /// The interstitial requests left before one is shown.
    static int GetMaxNumberOfShowAds(int defaultCount);
    static void SetMaxNumberOfShowAds(int count);
    static int GetEventBackground(int defaultCount);
    static void SetEventBackground(int count);
    /// The stored season; a number that names none counts as NONE.
    static EventBackgroundType GetSeason();

    static std::string GetTranslatedMiniGameName();
    static void SetTranslatedMiniGameName(const std::string& name);

    static void InitNotifications();

    static float CorectPointByLevel(const std::string& sceneLevelName, int points);
    static float GetMaxPointToNextLevel(int level);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine ChooseLanguage();
    void AnswerMuteQuery(AudioType type, const std::function<void(bool)>& answer) const;

    std::string translatedMiniGameName = "no_name_minigame";
    Shared<MonsterProgresConfig> monsterProgresConfig;
    FIELDS(translatedMiniGameName, monsterProgresConfig)
};

}  // namespace zibbo
