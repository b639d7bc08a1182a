/*
 * Turns the registered minigames into one parameterised test for each game and fitting path, and
 * plays a whole round in each.
 */
#include "support/PlayedMinigame.h"

namespace zibbo {
namespace {

struct Round {
    MinigamePlayer player;
    std::string scene;
    Between path = Between::QuickTaps;
};

/// Each listed game, on each path that its frame has.
std::vector<Round> Rounds() {
    std::vector<Round> rounds;
    for (const MinigamePlayer& player : ListedMinigames()) {
        // Made only to read the scene and to see which paths fit. Each test calls player again and
        // so gets a game of its own.
        const PlayedMinigame game = player();
        // Counts on the paths being numbered from 0 without gaps and on Restart being the last;
        // one added after it would be left out.
        for (int index = 0; index <= static_cast<int>(Between::Restart); ++index) {
            if (const auto path = static_cast<Between>(index); Fits(path, game)) {
                rounds.push_back({player, game.scene, path});
            }
        }
    }
    return rounds;
}

void PrintTo(const Round& round, std::ostream* out) {
    *out << round.scene << ' ' << NameOf(round.path);
}

class EveryRound : public testing::TestWithParam<Round> {};

TEST_P(EveryRound, TheNextRunPlaysLikeTheFirst) {
    PlayWholeRound(GetParam().player(), GetParam().path);
}

// GoogleTest evaluates the list when it is initialised, after static initialisers have run, so
// games registered in other sources are included. The names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(GamesAndPaths, EveryRound, testing::ValuesIn(Rounds()),
                         [](const testing::TestParamInfo<Round>& round) {
                             return fmt::format("{}_{}", round.param.scene, NameOf(round.param.path));
                         });

}  // namespace
}  // namespace zibbo
