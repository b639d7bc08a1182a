#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace zibbo {

/// A monster on the title screen. It goes through its moves at random, standing still for a while between them, and
/// does a trick when it is tapped.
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
    /// The state it stands still in between moves, for a number of seconds in this range. A monster that stands still
    /// costs nothing to draw, and three that take turns cost less than three that dance at once.
    std::string rest;
    Vec2 restSeconds{0};
    FIELDS(animator, moves, roundsPerMove, tricks, giggles, rest, restSeconds)

    float secondsLeft = 0;
    bool dancing = false;
};

}  // namespace zibbo
