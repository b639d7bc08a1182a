#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "minigames/arcade/daduze/Obstacles.h"
#include "minigames/arcade/falling/BadItem.h"
#include "minigames/arcade/flappy/Movement.h"
#include "playtest/Hands.h"
#include "support/PlayedMinigame.h"

namespace zibbo {

/// Runs from the lowest hazard overhead, towards the middle when there is no room the other way.
inline void Dodge() {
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

/// The middle of the next gap that the flier has not passed, or of the sky while no pipe is ahead.
inline Vec2 NextGap(const Node& player) {
    Vec2 gap(100, 0.5F);
    for (const Ref<Obstacles>& pipe : Scenes::FindAll<Obstacles>()) {
        const Vec2 place = pipe->node->Position();
        if (place.x > player.Position().x - 1 && place.x < gap.x) {
            gap = place;
        }
    }
    return gap;
}

/// Holds a finger down while the rocket is heading below the next gap.
inline void FlyToTheGap() {
    const Ref<Node> player = Scenes::FindWithTag("Player");
    const bool isLow = player->Position().y + 0.3F * player->Get<Rigidbody>()->Velocity().y < NextGap(*player).y - 0.5F;
    isLow ? Thumb::HoldAt({700, 140}) : Thumb::Lift();
}

/// The older rocket takes one push a touch, however long it is held, and each push throws it as high: it taps as the
/// rocket sinks below the middle of the next gap.
inline void TapToTheGap() {
    const Ref<Node> player = Scenes::FindWithTag("Player");
    if (player->Get<Movement>()->direction.y < 0 && player->Position().y < NextGap(*player).y - 0.6F) {
        Thumb::Tap({700, 140});
    }
}

/// The dance's pad that is lit, or nothing.
inline std::string LitPad() {
    for (const char* pad : {"PadLeft", "PadUp", "PadDown", "PadRight"}) {
        if (Scenes::Find(pad)->GetInChildren<Image>()->sprite->Key().ends_with("-lit")) {
            return pad;
        }
    }
    return {};
}

/// Remembers the pads that light up, and taps them when its turn comes.
struct DanceBot {
    std::vector<std::string> toTap;
    std::string lastLit;
    int rest = 0;

    void Play() {
        const std::string lit = LitPad();
        const bool isNew = std::exchange(lastLit, lit) != lit && !lit.empty();
        if (--rest > 0) {
            return;
        }
        if (!Scenes::Find("YourTurn")) {
            if (isNew) {
                toTap.push_back(lit);
            }
        } else if (!toTap.empty()) {
            Thumb::Tap(playtest::Hands::Aim(toTap.front()));
            toTap.erase(toTap.begin());
            rest = 30;
        }
    }
};

}  // namespace zibbo
