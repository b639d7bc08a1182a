#pragma once

#include "core/Game.h"
#include "minigames/frame/SignalsMinigame.h"

namespace zibbo::test {

/// Stands in for a game: it sets the timer, and takes a moment to get ready for play.
class SpecifiGameTEST : public Component {
protected:
    void OnEnable() override { SignalsMinigame::_OnChangeState.Add(this, &SpecifiGameTEST::OnChangeState); }
    void OnDisable() override { SignalsMinigame::_OnChangeState.RemoveAll(this); }
    void OnStart() override { SignalsMinigame::OnSetTimer(maxTimeForCornometer, decremenentSpeedForCornometer); }

private:
    void OnChangeState(MinigameFlowState state);
    Task<> StarPlay();

    float maxTimeForCornometer = 1;
    float decremenentSpeedForCornometer = 0.1F;
    FIELDS(maxTimeForCornometer, decremenentSpeedForCornometer)
};

}  // namespace zibbo::test
