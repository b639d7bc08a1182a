#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "minigames/frame/MinigameFlowState.h"

namespace zibbo {

/// The monster on its rocket. It rises at a steady speed under a finger, and otherwise falls.
class FlappyMonsterPlayer : public Component {
protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void OnChangeState(MinigameFlowState state);
    void OnTouch();
    void OnCollisionObstacle();
    void InvokedEnd();
    void ResetPlayer();

    Ref<Animator> anim;
    // Any of these may be absent.
    Ref<ParticleSystem> fireInpulseParticles;
    Ref<ParticleSystem> fireInpulseParticles2;
    Ref<ParticleSystem> normalSmokeParticle;
    Ref<ParticleSystem> normalSmokeParticle2;
    Ref<ParticleSystem> greySmokeParticle;
    Ref<ParticleSystem> greySmokeParticle2;
    float jumpForce = 5;  ///< The speed of rising.
    float gravity = 1.5F;
    float angularVelocity = 1.5F;
    FIELDS(anim, fireInpulseParticles, fireInpulseParticles2, normalSmokeParticle, normalSmokeParticle2,
           greySmokeParticle, greySmokeParticle2, jumpForce, gravity, angularVelocity)

    Ref<Rigidbody> rb;
    Ref<Collider> playerCollider2D;
    bool canMove = false;
    /// From a hit until the second chance.
    bool fall = false;
    Vec3 origen{0};
};

}  // namespace zibbo
