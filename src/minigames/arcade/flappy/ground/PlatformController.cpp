/*
 * Compares this frame's overlap with the camera to the last one seen, and raises enter or exit
 * when it changes. The spawner above it in the node tree holds this back through `playerHasMove`.
 */
#include "minigames/arcade/flappy/ground/PlatformController.h"

#include "engine/render/SpriteRenderer.h"
#include "minigames/arcade/flappy/ground/PlatformsSpawner.h"

namespace zibbo::FlappyMonster {

COMPONENT_AS(PlatformController, "FlappyMonster.PlatformController")

Rect PlatformController::Bounds() const {
    // Optional, so that the union starts from the first picture and takes in no default box.
    std::optional<Rect> bounds;
    for (const Ref<SpriteRenderer>& renderer : node->GetAllInChildren<SpriteRenderer>()) {
        bounds = bounds ? bounds->Union(renderer->Bounds()) : renderer->Bounds();
    }
    return bounds.value_or(Rect());
}

void PlatformController::OnStart() {
    platformSpawner = node->GetInParents<PlatformsSpawner>();
}

void PlatformController::OnFrame() {
    const bool inCamera = IsInCamera();
    // The exchange is tested last, so `lastInCamera` stays false until the player has moved. A
    // tile already in view then still reports its entry.
    if (platformSpawner && platformSpawner->playerHasMove && std::exchange(lastInCamera, inCamera) != inCamera) {
        inCamera ? OnPlatformEnter(this) : OnPlatformExit(this);
    }
}

}  // namespace zibbo::FlappyMonster
