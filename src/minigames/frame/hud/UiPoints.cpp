/*
 * Keeps the score behind the points signals. Adding and setting both go through Print, so number
 * and text agree: at 10, adding 5 gives 15, while printing 5 gives 5.
 */
#include "minigames/frame/hud/UiPoints.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

COMPONENT(UiPoints)

void UiPoints::OnCreate() {
    SignalsMinigame::_OnAddPoins.Add(this, [this](int points) { Print(currentScore + points); });
    SignalsMinigame::_OnPrintPoins.Add(this, &UiPoints::Print);
    SignalsMinigame::_QueryPoins.Add(this, [this](const std::function<void(int)>& answer) { answer(currentScore); });
    Print(currentScore);
}

void UiPoints::Print(int score) {
    currentScore = score;
    text->SetText(std::to_string(score));
}

}  // namespace zibbo
