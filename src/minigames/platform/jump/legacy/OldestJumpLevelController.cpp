/*
 * Builds an endless climb one ledge at a time. A frame lays at most one ledge, with a random kind,
 * prefab and x, and hands it the player to measure its distance from.
 */
#include "minigames/platform/jump/legacy/OldestJumpLevelController.h"

#include "core/SceneManager.h"
#include "minigames/platform/shared/DestroyOverDistance.h"
#include "minigames/platform/shared/WeightedChoice.h"

namespace zibbo {

COMPONENT(OldestJumpLevelController)
ACTION(OldestJumpLevelController, OnExit)

void OldestJumpLevelController::OnAwake() {
    controller = this;
    Screen::SetOrientation(Orientation::Portrait);
}

void OldestJumpLevelController::OnExit() {
    Time::SetScale(1);
    SceneManager::Load("SceneMonstersLobby");
}

void OldestJumpLevelController::OnFrame() {
    // With a `lookAhead` of 10 and the player at 5, ledges are laid until `height` reaches 15.
    if (height < player->Position().y + lookAhead) {
        LayLedge();
    }
}

void OldestJumpLevelController::LayLedge() {
    // In the same order as the weights below, because the drawn index picks from this array.
    const std::array kinds{&spawner->normalPlatforms, &spawner->damagePlatforms, &spawner->powerUpsPlatforms};
    const int kind = WeightedChoice::Draw(std::array{
        spawner->normalPlatformProbability, spawner->damagePlatformProbability, spawner->powerUpsPlatformProbability});
    height += spawner->yOffset;
    const Vec3 place(Random::Range(-xRange, xRange), height, 0);
    const Ref<Node> ledge = Instantiate(Random::Pick(*kinds.at(kind)), place, spawner->platformParent);
    ledge->Get<DestroyOverDistance>()->StartCheckingDistance(player);
}

}  // namespace zibbo
