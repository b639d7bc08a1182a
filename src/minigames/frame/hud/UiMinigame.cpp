/*
 * Fits the HUD to the game's settings: a used widget is activated, and an unused one is destroyed,
 * not just hidden.
 */
#include "minigames/frame/hud/UiMinigame.h"

namespace zibbo {

COMPONENT(UiMinigame)

void UiMinigame::Init(const MinigameFlowSettings& settings) {
    const auto keep = [](const Ref<Node>& widget, bool used) { used ? widget->SetActive(true) : Destroy(widget); };
    keep(points, settings.UsePoints());
    keep(lifes, settings.UseLifes());
    keep(timer, settings.UseTimer());
}

}  // namespace zibbo
