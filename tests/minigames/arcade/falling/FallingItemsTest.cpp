#include "support/ArcadeBots.h"

namespace zibbo {
namespace {

TEST(FallingItems, DodgingScoresAndEveryRunIsPaidOnce) {
    PlayWholeRound({.scene = "SceneFallingItems", .steer = Dodge, .steerSeconds = 30});
}

}  // namespace
}  // namespace zibbo
