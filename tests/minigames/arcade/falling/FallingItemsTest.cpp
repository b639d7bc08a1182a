/*
 * Registers the falling items scene for a run steered by Dodge.
 */
#include "support/ArcadeBots.h"

namespace zibbo {
namespace {

[[maybe_unused]] const bool listed =
    ListMinigame([] { return PlayedMinigame{.scene = "SceneFallingItems", .steer = Dodge, .steerSeconds = 30}; });

}  // namespace
}  // namespace zibbo
