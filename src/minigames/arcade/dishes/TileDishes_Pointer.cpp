/*
 * Keeps the score and its text in step. A gained point also restarts the effect at the node's
 * place on the screen, while a lost one changes only the number.
 */
#include "minigames/arcade/dishes/TileDishes_Pointer.h"

#include "engine/render/Camera.h"
#include "minigames/platform/shared/RestartEffect.h"

namespace zibbo {

COMPONENT(TileDishes_Pointer)

void TileDishes_Pointer::AddPoints() {
    scoreText->SetText(std::to_string(++currentScore));
    SetParticleUI();
}

void TileDishes_Pointer::SubtractPoints() {
    scoreText->SetText(std::to_string(--currentScore));
}

void TileDishes_Pointer::SetParticleUI() {
    RestartEffect(pointsParticles, Camera::Main()->WorldToScreen(node->Position()));
}

}  // namespace zibbo
