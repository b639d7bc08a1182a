#pragma once

#include "engine/particles/ParticleSystem.h"
#include "minigames/arcade/daduze/FlappyMonsterPointer.h"

namespace zibbo {

/// Shows a burst on the interface, above the player, for each point scored.
class ScreenToWorldPosition : public Component {
protected:
    void OnCreate() override;
    void OnDisable() override;
    virtual void OnAddPoins(int points);

private:
    void DisablePointsInUi() { pointsInUi->SetActive(false); }

    Ref<Node> pointsInUi;
    Ref<ParticleSystem> pointsEffect;
    Ref<Node> objectToTransform;
    FIELDS(pointsInUi, pointsEffect, objectToTransform)

    Ref<FlappyMonsterPointer> pointer;
};

/// The same burst, with a chime.
class FlappyMonsterParticle : public ScreenToWorldPosition {
protected:
    void OnAddPoins(int points) override;
};

}  // namespace zibbo
