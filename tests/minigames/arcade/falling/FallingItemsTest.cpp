#include "minigames/arcade/falling/BadItem.h"
#include "support/PlayedMinigame.h"

namespace zibbo {
namespace {

/// Runs from the lowest hazard overhead, towards the middle when there is no room the other way.
void Dodge() {
    const float x = Scenes::Find("Player")->Position().x;
    std::optional<Vec3> threat;
    for (const Ref<Node>& item : Scenes::Find("Rain")->Children()) {
        const Vec3 at = item->Position();
        if (item->Get<BadItem>() && std::abs(at.x - x) < 1.1F && at.y < 1.5F && (!threat || at.y < threat->y)) {
            threat = at;
        }
    }
    if (!threat) {
        Thumb::Lift();
        return;
    }
    const bool goesLeft = std::abs(threat->x) > 5.5F ? threat->x > 0 : threat->x > x;
    Thumb::Hold(goesLeft ? "btnLeft" : "btnRight");
}

TEST(FallingItems, DodgingScoresAndEveryRunIsPaidOnce) {
    PlayWholeRound({.scene = "SceneFallingItems", .steer = Dodge, .steerSeconds = 30});
}

}  // namespace
}  // namespace zibbo
