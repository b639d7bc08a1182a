#pragma once

#include "core/Game.h"
#include "engine/physics/Physics.h"

namespace zibbo {

/// A platform of the oldest jump, for a `Displacement` to bounce on.
class Ledge : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    float force = 0;
    /// Above 0 it is a rocket, which pushes with `force` for this long.
    float rocketSeconds = 0;
    float rocketSpeed = 0;
    /// Optional. A ledge that has one costs a life, and throws a copy of it.
    Ref<Node> lostLife;
    std::string sound;
    FIELDS(force, rocketSeconds, rocketSpeed, lostLife, sound)
};

}  // namespace zibbo
