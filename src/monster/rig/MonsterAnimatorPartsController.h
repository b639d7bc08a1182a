#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace zibbo {

class IAnimable {
public:
    virtual ~IAnimable() = default;
    virtual void Play(const std::string& name) = 0;
};

/// Plays a state on all of a monster's part proxies at once. Given a body, it runs and idles by that body's speed.
class MonsterAnimatorPartsController : public Component, public IAnimable {
public:
    /// Does nothing when that was the last state asked for.
    void Play(const std::string& name) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void OnBeforeSwapAll();
    void OnAfterSwapAll();

    Ref<Node> rootBehaviourMonster;
    Ref<Rigidbody> monsteRigidbody;
    /// Collect the animators after each whole swap, and not once at the start.
    bool waitForSprtireSwaping = true;
    FIELDS(rootBehaviourMonster, monsteRigidbody, waitForSprtireSwaping)

    std::vector<Ref<Animator>> partsAnimator;
    bool useVelocityToAnimate = true;
    bool ready = false;
    std::string currentAnimation;
};

}  // namespace zibbo
