#pragma once

#include "core/Game.h"

namespace zibbo {

/// Sounds and wobbles when the ball hits it.
class BumpFeedback : public Component {
    void OnCollisionEnter(const Collision& collision) override;

    std::string sound;
    FIELDS(sound)
};

}  // namespace zibbo
