/*
 * Holds the records that the analytics manager turns into event parameters. Game code fills one in
 * and passes it to a Send method, which sets the duration where the event is timed. Renaming a
 * member renames its parameter, and the members are flat because lists and nested records are not
 * sent.
 */
#pragma once

#include "core/Game.h"

namespace zibbo {

// What the game's own events carry. A member's name is the parameter's name.

enum class EndType { NORMAL, AFTER_AD, LEAVE };
// Sent as a number, here 0 to 2, so new values belong at the end; one put in the middle would
// change what the later numbers mean.
enum class FreeRewardType { SOCIAL_REWARD, FREE_GEM, DAILY_REWARD };
// Starting at -1 keeps CREATOR at 0 and LOBBY at 1.
enum class StorePreviousScreen { NONE = -1, CREATOR, LOBBY };
enum class StoreTab { PIECES, GEMS, OTHERS };

struct MinigamePlayedData {
    std::string minigameName;
    int userScore = 0;
    // Set by SendMinigamePlayed, so a caller's value is lost.
    std::int64_t durationMs = 0;
    std::string lastDifficultyLevel;
    EndType endType = EndType::NORMAL;
    bool newRecord = false;
    int monsterLevel = 0;
    // A new member has to be listed here as well as declared, as each one above is.
    FIELDS(minigameName, userScore, durationMs, lastDifficultyLevel, endType, newRecord, monsterLevel)
};

struct FreeRewardData {
    FreeRewardType freeRewardType = FreeRewardType::SOCIAL_REWARD;
    std::string freeRewardValue;
    FIELDS(freeRewardType, freeRewardValue)
};

struct StoreVisitData {
    // A caller that leaves this alone reports 0, CREATOR, and not NONE.
    StorePreviousScreen storePreviousScreen = StorePreviousScreen::CREATOR;
    std::int64_t storeTimeSpentMs = 0;
    FIELDS(storePreviousScreen, storeTimeSpentMs)
};

struct StoreTabsOpenedData {
    StoreTab storeTab = StoreTab::PIECES;
    FIELDS(storeTab)
};

struct StoreItemDetailsImpressionsData {
    std::string storeItemDetailsImpressionItem;
    FIELDS(storeItemDetailsImpressionItem)
};

/// A piece is the number that its label begins with.
struct MonsterCreatedData {
    // A label that begins with 12 is reported as the number 12.
    int monstersCount = 0;
    std::int64_t durationMs = 0;
    int monsterPieceHead = 0, monsterPieceBody = 0, monsterPieceLeftArm = 0, monsterPieceRightArm = 0,
        monsterPieceLeftLeg = 0, monsterPieceRightLeg = 0;
    FIELDS(monstersCount, durationMs, monsterPieceHead, monsterPieceBody, monsterPieceLeftArm, monsterPieceRightArm,
           monsterPieceLeftLeg, monsterPieceRightLeg)
};

struct MonsterDeletedData {
    int monstersCount = 0;
    int monsterLevel = 0;
    FIELDS(monstersCount, monsterLevel)
};

struct MonsterEditedData {
    int monsterLevel = 0;
    int monstersCount = 0;
    std::int64_t durationMs = 0;
    // The pieces before the edit. They go out beside the new ones even where nothing changed, so a
    // changed part shows as two different numbers.
    int prevMonsterPieceHead = 0, prevMonsterPieceBody = 0, prevMonsterPieceLeftArm = 0, prevMonsterPieceRightArm = 0,
        prevMonsterPieceLeftLeg = 0, prevMonsterPieceRightLeg = 0;
    int monsterPieceHead = 0, monsterPieceBody = 0, monsterPieceLeftArm = 0, monsterPieceRightArm = 0,
        monsterPieceLeftLeg = 0, monsterPieceRightLeg = 0;
    FIELDS(monsterLevel, monstersCount, durationMs, prevMonsterPieceHead, prevMonsterPieceBody, prevMonsterPieceLeftArm,
           prevMonsterPieceRightArm, prevMonsterPieceLeftLeg, prevMonsterPieceRightLeg, monsterPieceHead,
           monsterPieceBody, monsterPieceLeftArm, monsterPieceRightArm, monsterPieceLeftLeg, monsterPieceRightLeg)
};

/// An event described as an asset; it carries nothing.
class SOAnalyticEvent : public Asset {};
struct SOAnalyticEventData {};

}  // namespace zibbo
