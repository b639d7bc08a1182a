/*
 * Ties the ending signals to the menu: game over shows the score and freezes time, and a reset
 * reloads the active scene. OnDisable drops both handlers.
 */
#include "minigames/frame/older/EndingListener.h"

#include "minigames/frame/EndingSignals.h"

namespace zibbo {

COMPONENT(EndingListener)

void EndingListener::OnStart() {
    EndingSignals::onGameOver.Add(this, &EndingListener::GameOver);
    EndingSignals::resetGame.Add(this, [] { Scenes::Load(Scenes::ActiveName()); });
}

void EndingListener::OnDisable() {
    EndingSignals::onGameOver.RemoveAll(this);
    EndingSignals::resetGame.RemoveAll(this);
}

void EndingListener::GameOver() {
    gameOverMenu->SetActive(true);
    finalScore->SetText(std::to_string(p->Points()));
    Time::SetScale(0);
}

}  // namespace zibbo
