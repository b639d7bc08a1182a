#pragma once

#include "core/Game.h"
#include "engine/physics/Physics.h"

namespace zibbo {

class InfiniteRunnerRemakePlayerController;

/// The sky runner's jump: higher the longer it is held, and once more in the air.
class InfiniteRunnerRemakeJumpController : public Component {
public:
    bool IsGrounded() const;

    /// Jumps left in the air.
    int jumpsRemaining = 0;

private:
    void OnCreate() override { rb = node->Get<Rigidbody>(); }
    void OnFrame() override;

    void Jump(bool fromGround);
    void CutRise();
    void ShapeArc();

    Ref<InfiniteRunnerRemakePlayerController> playerController;
    Ref<Node> groundCheck;
    /// What a fall gains, and what a held jump is pushed up by, in world gravities.
    float fallMultiplier = 0;
    float jumpMultiplier = 0;
    float jumpTime = 0;  ///< Seconds for which holding helps.
    int jumpPower = 0;   ///< Upward speed.
    LayerMask groundLM;
    Ref<Node> jumpParticles;
    FIELDS(playerController, groundCheck, fallMultiplier, jumpMultiplier, jumpTime, jumpPower, groundLM, jumpParticles,
           jumpsRemaining)

    Ref<Rigidbody> rb;
    Vec2 vecGravity{0, -Physics::GRAVITY.y};
    float jumpCounter = 0;
    bool isJumping = false;
};

}  // namespace zibbo
