#pragma once

#include "engine/physics/Physics.h"
#include "minigames/frame/shared/Follower.h"
#include "minigames/frame/shared/MonsterModelHolder.h"

namespace zibbo {

/// The player of the tapping flight: each tap throws it upward. It moves itself, so its hit box is a child with a body
/// of its own.
class Movement : public MonsterModelHolder {
public:
    /// Plays a state on the player that started last.
    static void SetStaticPlay(const std::string& name);
    /// One frame of flight.
    void Jump();
    void Stop();

    Vec3 direction{0};  ///< Its velocity.
    float gravity = -9.8F;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { Jump(); }
    void OnDisable() override;

private:
    static void Show(const Ref<Node>& effect, bool shown);
    static Routine ShowDelay(Ref<Node> obj, float delay);
    static Routine HideDelay(Ref<Node> obj, float delay);
    void ShowNormalSmoke(bool shown);

    static inline Ref<Animator> staticAnim;

    Ref<Follower> follower;
    Ref<Node> fireImpuseParticles;
    Ref<Node> fireImpuseParticles2;
    Ref<Node> normalSmokeParticle;
    Ref<Node> normalSmokeParticle2;
    Ref<Node> failSmokeParticle;
    Ref<Node> failSmokeParticle2;
    bool collided = false;  ///< Blocks input.
    float jumpForce = 0;
    FIELDS_WITH(MonsterModelHolder, follower, fireImpuseParticles, fireImpuseParticles2, normalSmokeParticle,
                normalSmokeParticle2, failSmokeParticle, failSmokeParticle2, collided, jumpForce, gravity)

    Ref<Rigidbody> rb;
};

}  // namespace zibbo
