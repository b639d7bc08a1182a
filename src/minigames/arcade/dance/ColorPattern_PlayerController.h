#pragma once

#include "minigames/frame/shared/MonsterModelHolder.h"
#include "minigames/platform/shared/sprint/MonsterParticleController.h"

namespace zibbo {

/// The dancing monster.
class ColorPattern_PlayerController : public MonsterModelHolder {
public:
    /// Plays a move from the rest pose, even the one that is playing. Each move's clip says what follows it.
    void SetPlayAndThenOtherAnim(const std::string& state);
    /// The game never waits for a move.
    static float CalculateAnimDuration(const std::string& /*state*/) { return 0; }
    void SetStop() { anim->Rebind(); }
    /// Empty for a model that carries no effects.
    Ref<MonsterParticleController> MonsterParticle() const { return MonsterParticleController::Of(*GetModel()); }

    /// Shown in place of the lives and the timer while `showInitialText` is set. It may be absent.
    Ref<Node> initialText;
    bool showInitialText = false;
    FIELDS_WITH(MonsterModelHolder, initialText)

protected:
    void OnStart() override { showInitialText = true; }

private:
    /// Runs for the first frame of a move.
    static Routine PlayAnimationAfterDelay();

    RoutineHandle followUp;
};

}  // namespace zibbo
