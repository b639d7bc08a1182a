#pragma once

#include "core/widgets/ParticleItem.h"
#include "minigames/frame/older/OlderLevelController.h"
#include "minigames/frame/shared/Follower.h"
#include "minigames/frame/shared/Pointer.h"
#include "minigames/platform/runner/PlayerMovement.h"
#include "minigames/platform/runner/ground/PlatformGeneratorrr.h"

namespace zibbo {

/// The infinite runner's scene: it picks the landscape, and holds the runner until the screen has turned and the
/// frame's intro has been confirmed. The score is the distance.
class InfiniteRunnerController : public OlderLevelController {
    Ref<MonsterModelHolder> Player() const override { return playerMovement; }
    int Score() const override { return pointer->currentScore; }
    void OnAwake() override;
    void StartPlay() override { AffterRotatePorUp(); }
    void FinishRun() override;
    void ReposictionPalyer() override;
    void OnReload() override;

    void ChooseVariation();
    void AffterRotatePorUp() { playerMovement->Stop(false, false); }
    static void OnAnimationFallEnd();

    /// Empty in a scene that lays its ground another way.
    Ref<PlatformGeneratorrr> platformGenerator;
    Ref<Node> paralaxGraveyard;
    Ref<Node> paralaxEnchantedForest;
    Ref<PlayerMovement> playerMovement;
    Ref<Pointer> pointer;
    Ref<Follower> follower;
    bool forceGraveyard = false;
    /// Where the runner dropped into a gap.
    Ref<ParticleItem> particleSplash;
    FIELDS_WITH(OlderLevelController, platformGenerator, paralaxGraveyard, paralaxEnchantedForest, playerMovement,
                pointer, follower, forceGraveyard, particleSplash)

    Vec3 playerIntialPosition{0};
};

}  // namespace zibbo
