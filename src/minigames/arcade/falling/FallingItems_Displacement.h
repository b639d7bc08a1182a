/*
 * Declares the player's movement in the falling items game: button handlers record what is wanted,
 * and a step each frame turns it into running, dash timing and cooldown. The members below
 * FIELDS_WITH are the running state that these methods share.
 */
#pragma once

#include "core/widgets/ParticleItem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "minigames/frame/MinigameFlowState.h"
#include "minigames/frame/shared/LoadListener.h"
#include "minigames/frame/shared/MonsterModelHolder.h"
#include "monster/rig/MonsterAnimatorPartsController.h"

namespace zibbo {

/// The monster in the rain: it runs while a button is held, and dashes the way it faces.
class FallingItems_Displacement : public MonsterModelHolder, public LoadListener {
public:
    void OnPointerDownLeft() { displacementDir = {-1, 0}; }
    void OnPointerDownRight() { displacementDir = {1, 0}; }
    void OnPointerUpMove() { displacementDir = {0, 0}; }
    void OnPointerClickDash();

    // The flags are independent: pause holds or frees the movement and the body, and isEndGame
    // just adds the death sound.
    void Stop(bool pause, bool isEndGame);
    void PlaySoundDead() const { SignalsMonsterAudio::OnPlay(MonsterAudio::death); }
    void PlaySoundDamage() const { SignalsMonsterAudio::OnPlay(MonsterAudio::damage); }
    void PlayDamageAnim(const std::string& clip) { StartRoutine(DamageAnimation(clip, anim->Length(clip))); }
    void SetInitialValues();

protected:
    void OnCreate() override;
    void OnEnable() override { ListenForLoad(); }
    void OnStart() override;
    void OnFrame() override;

private:
    void OnChangeState(MinigameFlowState state);
    void Run();
    void TimeDash();
    void AnimateDash();
    void CoolDown();
    Routine DamageAnimation(std::string name, float duration);

    Ref<MonsterAnimatorPartsController> monsterAnimatorPartsController;
    float speed = 0;
    // An impulse, so the speed it gives depends on the body's mass.
    float dashForce = 0;
    float dashDuration = 0;
    // Seconds, counted from the press and not from the end of the dash. At 0 the dash is ready on
    // the next active frame, and the division for the image is never reached.
    float dashCooldown = 0;
    Ref<Node> playerModel;  ///< Turned to face the way it runs.
    Ref<TrailRenderer> dashTrail;
    Ref<Node> jetPack;
    bool enableDash = false;
    Ref<ParticleItem> particleDash;
    Ref<Image> dashImage;  ///< Fills as the dash gets ready.
    FIELDS_WITH(MonsterModelHolder, monsterAnimatorPartsController, speed, dashForce, dashDuration, dashCooldown,
                playerModel, dashTrail, jetPack, enableDash, particleDash, dashImage)

    Ref<Rigidbody> rB;
    float screenWidth = 0;
    float halfScreen = 0;
    // Seconds into the dash; a value of dashDuration or more means that it is over.
    float dashTimer = 0;
    float currentDashCooldown = 0;
    bool canDash = true;
    bool moving = false;
    // Stays false until Stop is called without pause, as the PLAING state does.
    bool canMoce = false;
    // Outlasts the button, so a dash from a standstill goes the way the monster last ran.
    bool isRight = true;
    // The latest button pressed wins, and any release clears it.
    Vec2 displacementDir{0};
};

}  // namespace zibbo
