#pragma once

#include "core/Game.h"

namespace zibbo {

/// Straps its node to the monster's hip.
class RocketFollowsPlayer : public Component {
public:
    Ref<Node> rocketVFX;

protected:
    void OnStart() override;

private:
    /// The monster's holder, since the monster itself may be swapped for another.
    Ref<Node> monsterTemplate;
    FIELDS(monsterTemplate, rocketVFX)
};

}  // namespace zibbo
