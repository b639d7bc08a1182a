#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace zibbo {

/// A monster on the title screen. It goes through its moves at random, and does a trick when it is tapped.
class TitleDancer : public Component {
public:
    void Tickle();

protected:
    void OnFrame() override;

private:
    void Perform(const std::string& state, int rounds);

    Ref<Animator> animator;
    std::vector<std::string> moves;
    int roundsPerMove = 2;
    std::vector<std::string> tricks;
    std::vector<std::string> giggles;  ///< Sound ids.
    FIELDS(animator, moves, roundsPerMove, tricks, giggles)

    float secondsLeft = 0;
};

}  // namespace zibbo
