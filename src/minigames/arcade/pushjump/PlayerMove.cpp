/*
 * Turns the first touch into a jump and judges where it ends. While the finger is down, Charge
 * moves the force to and fro between `minForce` and the maximum; Release applies it as an impulse
 * and lets go of the platform. OnCollisionEnter then attaches the player to what it hit, resets
 * the force, and scores and finishes the landing. `isJumping` separates the two halves: charging
 * needs it false, a landing needs it true.
 */
#include "minigames/arcade/pushjump/PlayerMove.h"

#include "core/D.h"
#include "core/GameManager.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "minigames/platform/shared/GameTouch.h"
#include "minigames/platform/shared/RestartEffect.h"

namespace zibbo {

COMPONENT(PlayerMove)

namespace {
constexpr float FROM_LEFT_EDGE = 1.25F;
constexpr float IDLE_TIME_AT_CHARGE = 2.3F;
constexpr float ALPHA_IN_FLIGHT = 0.25F;
constexpr float PERFECT_RAY_LENGTH = 1;
// For a normal of length 1, this accepts surfaces tilted up to about 26 degrees.
constexpr float FLOOR_NORMAL = 0.9F;
}  // namespace

void PlayerMove::OnCreate() {
    points = node->Get<Points>();
    body = node->Get<Rigidbody>();
    collider = node->Get<Collider>();
    const float x = Camera::Main()->VisibleArea().x + FROM_LEFT_EDGE;
    // The player and its first platform share one x, measured from the left edge so that the start
    // looks alike on any screen width.
    for (const Ref<Node>& placed : {node, initialPlat}) {
        placed->SetPosition(Vec2(x, placed->Position().y));
    }
}

void PlayerMove::OnStart() {
    ResetPlay();
    // The flag is true on the ground and cleared when the fall begins, so it has to be set at
    // rest.
    anim->SetBool("jumping", true);
    inGame = true;
    // Must be read before any charge alters the current force, as the scene's starting values
    // define the weakest jump.
    minForce = Force();
    showInitialText = true;
    initialText->SetActive(true);
}

void PlayerMove::OnFrame() {
    if (!isJumping) {
        // The factor of 2 makes the colour reach `minForceColor` at 0.5 already; at 0.25 it is an
        // even mix.
        powerBar->color = Lerp(maxForceColor, minForceColor, 2 * normalizedMagnitude);
    } else if (body->Velocity().y <= 0 && !std::exchange(isFalling, true)) {
        // Runs once a jump, because `isFalling` stays set until Land clears it.
        anim->SetBool("jumping", false);
    }
    SetAmount();
    if (inGame && Input::TouchCount() > 0) {
        ReadTouch();
    }
}

void PlayerMove::SetAmount() {
    // Only the forward force counts: with limits of 10 and 20, a force of 15 fills half the bar
    // and puts the arrow at half the parent's width.
    powerBar->fillAmount = InverseLerp(minForce.x, forwardMaxForce, forwardCurrentForce);
    rectArrow->Rect().SetAnchoredPosition({rectParent->Rect().Size().x * powerBar->fillAmount, 0});
}

bool PlayerMove::DetectUI() const {
    return GameTouch::IsOverUiItem();
}

void PlayerMove::ReadTouch() {
    const TouchPhase phase = Input::Touches().front().phase;
    if (phase == TouchPhase::Began) {
        // Decided when the touch begins and kept until the next one, so a finger that slides off a
        // button does not start a charge.
        uiDetected = DetectUI() || !IsLoaded() || Time::Scale() == 0;
    }
    if (uiDetected) {
        return;
    }
    if (phase == TouchPhase::Began) {
        BeginCharge();
    } else if (!isJumping) {
        // A finger put down in flight and still held on landing starts to charge then; one lifted
        // in flight causes no jump.
        phase == TouchPhase::Ended ? Release() : Charge();
    }
}

void PlayerMove::BeginCharge() {
    if (std::exchange(showInitialText, false)) {
        initialText->SetActive(false);
        pointsGO->SetActive(true);
        ProgressJumpGO->SetActive(true);
    }
    anim->PlayFrom("PushJumpIdle", IDLE_TIME_AT_CHARGE);
    anim->SetBool("isCharging", true);
    anim->speed = 1;
}

void PlayerMove::Charge() {
    // The exact comparison works because ChargeTowards assigns the limit itself on its last step.
    if (Force() == (_increment ? Vec2(forwardMaxForce, upMaxForce) : minForce)) {
        _increment = !_increment;
    }
    _increment ? IncrementJump() : DecrementJump();
    trajectoryRenderer->RenderTrajectory(Vec3(Force(), 0));
}

void PlayerMove::ChargeTowards(Vec2 limit) {
    // The force with further to go sets the pace, so that both arrive together.
    const Vec2 left = limit - Force();
    const float furthest = std::max(std::abs(left.x), std::abs(left.y));
    const float step = velocityIncrement * 2 * Time::Delta();
    // From (10, 4) towards (20, 8) with a step of 1, the force becomes (11, 4.4). Taking the limit
    // when it is within a step prevents overshooting, and dividing by zero once there.
    SetForce(furthest <= step ? limit : Force() + left * step / furthest);
    anim->SetFloat("pushJumpForce", normalizedMagnitude);
}

void PlayerMove::SetForce(Vec2 force) {
    forwardCurrentForce = force.x;
    upCurrentForce = force.y;
    // Measured on the length of the force: between (10, 4) and (20, 8), a force of (15, 6) gives
    // 0.5.
    normalizedMagnitude =
        1 - InverseLerp(glm::length(minForce), glm::length(Vec2(forwardMaxForce, upMaxForce)), glm::length(force));
}

void PlayerMove::Release() {
    anim->SetBool("isCharging", false);
    Jump();
    anim->SetFloat("pushJumpForce", 0);
    // Without this the platform would go on carrying the player through the air.
    node->SetParent({});
    ArrowGO->SetActive(false);
}

void PlayerMove::Jump() {
    perfectText->SetActive(false);
    // Kept in a member so that Land can play the clip for the same side.
    side = Random::Pick(_leftRightSelection);
    anim->Play("PushJumpJump" + side);
    body->AddImpulse(Force());
    isJumping = true;
    // Holds during the flight because OnFrame recolours the bar only on the ground. That
    // recolouring also ends the fade, so Land restores just the background.
    powerBar->color.a = ALPHA_IN_FLIGHT;
    powerBackGround->color.a = ALPHA_IN_FLIGHT;
    jumpPathLineRenderer->points.clear();
    SignalsAudio::OnPlay("SFX_Action--jump");
    SignalsMonsterAudio::OnPlay(MonsterAudio::jump);
}

void PlayerMove::OnCollisionEnter(const Collision& collision) {
    if (!inGame || !collision.collider->HasTag("Ground")) {
        return;
    }
    // Any contact with the ground, even from the side, attaches and stops the player and resets
    // the charge. Only a standing contact after a jump goes on to score.
    node->SetParent(collision.collider->node);
    body->SetVelocity({0, 0});
    SetForce(minForce);
    _increment = true;
    // On the very edge the circle can miss a platform that still carries the player, who could then never jump again.
    const bool isStanding = Physics::OverlapCircle(Feet(), HalfWidth(), groundLM) || collision.normal.y > FLOOR_NORMAL;
    // It also settles on its first platform as the scene starts, which is no landing.
    if (isStanding && isJumping) {
        ScoreLanding();
        Land();
    }
}

void PlayerMove::ScoreLanding() {
    const Ref<Collider> marker = Physics::OverlapCircle(Feet(), HalfWidth(), pointLM);
    if (marker && marker->HasTag("Point")) {
        points->AddPoints();
        ++points->realScore;
        // Taking the marker out of play keeps a second landing on this platform from counting
        // again.
        marker->node->SetTag("Untagged");
        marker->node->SetActive(false);
        SignalsAudio::OnPlay("SFX_Action--point");
    }

    const std::optional<RayHit> below = Physics::Raycast(node->Position(), {0, -1}, PERFECT_RAY_LENGTH, groundLM);
    if (below && below->collider->HasTag("Ground")) {
        const Rect top = below->collider->Bounds();
        // On a platform 5 wide with a share of 0.2, the player must be less than 1 from the
        // middle. The bonus raises the score but not `realScore`.
        if (std::abs(top.Center().x - node->Position().x) < top.width * centerDeathZone) {
            points->AddPoints();
            perfectText->SetActive(true);
            RestartEffect(perfectJumpParticles, node->Position());
            SignalsAudio::OnPlay("SFX_Action--correct");
        }
    }
    if (points->currentScore > GameManager::GetMaxPoinInLevel()) {
        D::Print("Puntuación máxima");
    }
}

void PlayerMove::Land() {
    isJumping = false;
    isFalling = false;
    ArrowGO->SetActive(true);
    powerBackGround->color.a = 1;
    anim->Play("PushJumpLand" + side);
    anim->SetBool("jumping", true);
    RestartEffect(landingParticles, Vec3(Feet(), 0));
    SignalsAudio::OnPlay("SFX_Action--land");
}

}  // namespace zibbo
