#pragma once

#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "minigames/frame/shared/MonsterModelHolder.h"

namespace zibbo {

/// What both players of the infinite jump do alike: steer, bounce, pass upward through platforms and ride rockets.
class Jumper : public MonsterModelHolder {
public:
    /// Freezes it in the air, or lets it go on.
    void Stop(bool pause, bool isEndGame);
    /// `jumpForce` pushes for one physics step.
    void Jump(float jumpForce);

    void PlaySoundDead();
    void PlaySoundDamage();
    void PlayDamageAnim(const std::string& clip) { anim->Play(clip); }

protected:
    struct Rocket {
        float force = 0;
        float maxVelocity = 0;
        float secondsLeft = 0;
        std::string flyingSound;
        std::string stateAfter;
        bool isLit = false;
    };

    void OnCreate() override;
    void OnStart() override;

    /// 1 for D, -1 for A, or else 0.
    static float KeyDirection();
    static float TiltDirection();
    /// 1 or -1 for the half of the screen that the first finger is on, or else 0.
    static float TouchDirection();
    void Steer(float direction);
    void UpdateCollider();

    /// Takes the place of a rocket that is still burning.
    void StartRocket(Rocket next);
    /// For each physics step.
    void BurnRocket();

    float speed = 0;
    float rocketParticlesYOffset = 0;
    bool gyroscopeEnabled = false;
    bool dontDisableCollider = false;
    bool enableDash = false;
    bool canMoce = true;
    Ref<engine::Slider> sensSlider;  ///< Optional.
    Ref<Toggle> gyroscopeToggle;     ///< Optional.
    Ref<Node> playerModel;           ///< Turned to face the way it steers.
    Ref<Animator> jetPack;
    FIELDS_WITH(MonsterModelHolder, speed, rocketParticlesYOffset, gyroscopeEnabled, dontDisableCollider, enableDash,
                canMoce, sensSlider, gyroscopeToggle, playerModel, jetPack)

    Ref<Rigidbody> rB;
    Ref<BoxCollider> bC;
    std::optional<Rocket> rocket;

private:
    void SetSpeed(float value) { speed = value; }
    void SetGyroscope(bool on) { gyroscopeEnabled = on; }
    void ShowJetPack(bool shown);
};

}  // namespace zibbo
