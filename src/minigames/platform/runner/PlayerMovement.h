#pragma once

#include "engine/physics/Physics.h"
#include "minigames/frame/shared/MonsterModelHolder.h"
#include "minigames/platform/shared/sprint/MonsterParticleController.h"

namespace zibbo {

/// The runner: it is pushed to the right up to a top speed, and jumps on any new touch, also one on a button.
class PlayerMovement : public MonsterModelHolder {
public:
    /// Freezes it, or lets it run on. May be called before it has started.
    void Stop(bool stop, bool isEndGame);
    /// The fatal hit: it tumbles, and then tells the listener.
    void EndFall();
    void AddListernerToFallAnimation(std::function<void()> callback) { endFallCallback = std::move(callback); }
    void Jump();
    void SetVelocity(Vec2 velocity) { Body().SetVelocity(velocity); }
    static void PlaySoundDead();
    /// Whether the pointer is on any part of the interface.
    static bool DetectUI();

    MonsterParticleController& MonsterParticle() const { return *monsterParticle; }
    bool CanMove() const { return canMove; }
    bool IsGrounded() const { return isGrounded; }
    bool IsSpeed() const { return isPoweredSpeed; }
    void SetIsSpeed(bool value);

    /// The top speed.
    float poweredSpeed = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnModelAdded(const Ref<Node>& model) override;
    Rigidbody& Body();
    void CheckFall();
    void Run();
    void CheckGround();
    bool FindsGround() const;
    Routine WaitForFall();

    LayerMask groundLM;
    bool canMove = true;
    /// The push of every frame.
    float normalSpeed = 0;
    float jumpForce = 0;
    int jumpsRemaining = 0;
    float rayLenght = 0;
    FIELDS_WITH(MonsterModelHolder, groundLM, canMove, normalSpeed, poweredSpeed, jumpForce, jumpsRemaining, rayLenght)

    Ref<MonsterParticleController> monsterParticle;
    Ref<Rigidbody> rB;
    std::function<void()> endFallCallback;
    int originalJumpsRemaining = 0;
    /// From its middle to the side rays.
    Vec2 offset{0};
    bool isPoweredSpeed = false;
    bool isGrounded = false;
    bool isFalling = false;
    bool hasFall = false;
};

}  // namespace zibbo
