/*
 * Runs Calculate with small numbers that can be checked by hand. The short form turns points into
 * coins and gives a level's need. The long form takes a monster with its level and the filled
 * share of that level, and carries a whole run through the levels.
 */
#include <gmock/gmock.h>

#include "minigames/frame/ProgressCalculator.h"

namespace zibbo {

namespace {

/// Level L needs 2L experience and pays 10 + 2L coins; a point is one experience, and one coin.
ProgressCalculator Calculator(float rate = 1) {
    return {{1000, 1, 1, 2, 10, 1}, {{"Game", rate}}};
}

}  // namespace

TEST(ProgressCalculatorTest, RoundsInSinglePrecision) {
    for (const auto& [value, rounded] : {std::pair{2.499F, 2}, {1.499F, 2}, {2.5F, 3}, {0.5F, 1}, {-0.5F, 0}}) {
        EXPECT_EQ(Calculator(value).Calculate("Game", 1, 1).monsterCoins, rounded) << value;
    }
    EXPECT_EQ(Calculator().Calculate("Game", 1, 5).experienceToLevelUp, 10);
}

TEST(ProgressCalculatorTest, EachLevelLeftPaysItsOwnBonus) {
    // Half of level 1 is 1 experience, and 5 points make it 6. Level 1 takes 2 and level 2 takes
    // 4, so level 3 starts empty. Coins are 5 + 12 + 14 = 31.
    const MinigameFlowData run = Calculator().Calculate({"Bob", 1, 0.5F}, "Game", 5, 5);
    EXPECT_EQ(run.FinalLevel, 3);
    EXPECT_EQ(run.FinalProgressLevel, 0);
    EXPECT_THAT(run.MonsterCoinsForLevlUp, testing::ElementsAre(12, 14));
    EXPECT_EQ(run.TotalMonsterCoins, 31);
    EXPECT_FALSE(run.IsRecord);
}

TEST(ProgressCalculatorTest, LevelsStopAtTheTopAndCoinsGoOn) {
    // Points pay 1000 coins at most here; leaving level 99 adds 10 + 198. Level 120 comes down to
    // 100.
    for (const auto& [level, coins] : {std::pair{99, 1208}, {100, 1000}, {120, 1000}}) {
        const MinigameFlowData run = Calculator().Calculate({"Bob", level, 0}, "Game", 5000, 0);
        EXPECT_EQ(run.FinalLevel, 100);
        EXPECT_EQ(run.FinalProgressLevel, 1);
        EXPECT_EQ(run.TotalMonsterCoins, coins);
    }
}

TEST(ProgressCalculatorTest, ABadConfigurationGivesNothingAway) {
    EXPECT_EQ(Calculator().Calculate({"Bob", 1, 0}, "Other", 50, 0).TotalMonsterCoins, 0);
    EXPECT_THROW(ProgressCalculator({}, {}).Calculate({"Bob", 1, 0}, "Game", 1, 0), std::invalid_argument);
}

}  // namespace zibbo
