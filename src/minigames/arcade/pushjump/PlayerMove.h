#pragma once

#include "core/widgets/TrajectoryRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "minigames/arcade/pushjump/Points.h"
#include "minigames/frame/shared/LoadListener.h"
#include "minigames/frame/shared/MonsterModelHolder.h"
#include "minigames/platform/shared/sprint/MonsterParticleController.h"

namespace zibbo {

/// The player of the push jump. While a finger is down its charge swings between the weakest jump and the strongest;
/// it jumps when the finger lifts.
class PlayerMove : public MonsterModelHolder, public LoadListener {
public:
    void IncrementJump() { ChargeTowards({forwardMaxForce, upMaxForce}); }
    void DecrementJump() { ChargeTowards(minForce); }
    void Jump();
    /// Brings the power bar and its arrow up to date.
    void SetAmount();
    bool DetectUI() const;
    /// Empty for a model that carries no effects.
    Ref<MonsterParticleController> MonsterParticle() const { return MonsterParticleController::Of(*GetModel()); }
    void SetStop() { anim->Rebind(); }
    void OnCollisionEnter(const Collision& collision) override;

    /// The impulse of a jump made now.
    Vec2 Force() const { return {forwardCurrentForce, upCurrentForce}; }
    bool IsJumping() const { return isJumping; }

    bool inGame = false;
    /// True until the first touch.
    bool showInitialText = false;
    Ref<Points> points;
    Ref<LineRenderer> jumpPathLineRenderer;
    Ref<Node> initialText;
    Ref<Node> ProgressJumpGO;
    Ref<Node> pointsGO;

private:
    void OnCreate() override;
    void OnEnable() override { ListenForLoad(); }
    void OnStart() override;
    void OnFrame() override;

    void ReadTouch();
    void BeginCharge();
    void Charge();
    void ChargeTowards(Vec2 limit);
    void SetForce(Vec2 force);
    void Release();
    Vec2 Feet() const { return {node->Position().x, collider->Bounds().y}; }
    float HalfWidth() const { return collider->Bounds().width / 2; }
    void ScoreLanding();
    void Land();

    /// The weakest jump, as the scene gives them.
    float forwardCurrentForce = 10;
    float upCurrentForce = 4;
    float forwardMaxForce = 20;
    float upMaxForce = 8;
    /// Half of what the charge changes by in a second.
    float velocityIncrement = 0;
    /// A landing is perfect within this share of the platform's width from its middle.
    float centerDeathZone = 0.2F;
    LayerMask groundLM;
    LayerMask pointLM;
    std::vector<std::string> _leftRightSelection{"Left", "Right"};
    Color maxForceColor;
    Color minForceColor;
    Ref<TrajectoryRenderer> trajectoryRenderer;
    Ref<Node> ArrowGO;
    Ref<Node> perfectJumpParticles;
    Ref<Node> landingParticles;
    Ref<Node> perfectText;
    Ref<Node> initialPlat;
    Ref<Image> powerBar;
    Ref<Image> powerBackGround;
    Ref<Node> rectParent;
    Ref<Node> rectArrow;
    FIELDS_WITH(MonsterModelHolder, jumpPathLineRenderer, initialText, ProgressJumpGO, pointsGO, forwardCurrentForce,
                upCurrentForce, forwardMaxForce, upMaxForce, velocityIncrement, centerDeathZone, groundLM, pointLM,
                _leftRightSelection, maxForceColor, minForceColor, trajectoryRenderer, ArrowGO, perfectJumpParticles,
                landingParticles, perfectText, initialPlat, powerBar, powerBackGround, rectParent, rectArrow)

    Ref<Rigidbody> body;
    Ref<Collider> collider;
    Vec2 minForce{0};
    /// 1 at the weakest charge, 0 at the strongest.
    float normalizedMagnitude = 1;
    bool _increment = true;
    /// The touch in progress is not meant for the game.
    bool uiDetected = false;
    bool isJumping = false;
    bool isFalling = false;
    std::string side;
};

}  // namespace zibbo
