/*
 * Runs the sky runner from the first tap to the end of the run: speed, distance, treats, hits and
 * power-ups. The first tap sets off, and its release allows jumping. Treats charge a bar, and a
 * full bar opens the choice of a shield, invulnerability or bat form. `isPowered` holds from that
 * choice until `ClearBar` has emptied the bar, so only one power-up is in play at a time. Routines
 * animate the bar and the bat's rise, while `OnFrame` runs the clocks.
 */
#include "minigames/platform/remake/InfiniteRunnerRemakePlayerController.h"

#include "core/D.h"
#include "core/signals/SignalsAudio.h"
#include "engine/input/Input.h"
#include "minigames/frame/EndingSignals.h"
#include "minigames/platform/shared/GameTouch.h"
#include "minigames/platform/shared/RestartEffect.h"

namespace zibbo {

COMPONENT(InfiniteRunnerRemakePlayerController)

namespace {
constexpr float PLAYER_FROM_LEFT_EDGE = 5.5F;
constexpr float PLATFORM_FROM_LEFT_EDGE = 20;
constexpr float METRES_A_UNIT = 0.5F;
constexpr float GRAVITY_SCALE = 5;
constexpr float BAT_BELOW_TOP = 8;
constexpr float BAT_RISE_SECONDS = 0.5F;
constexpr float WARNING_SHARE = 0.7F;

/// Moves a power-up's clock on, and warns towards its end. True once it has run out.
bool RunsOut(float& elapsed, float duration, std::string_view warning) {
    // The clock is not reset here. It keeps answering true until the caller sets it back to 0,
    // which `TickBat` relies on while it waits for ground.
    if (elapsed >= duration) {
        return true;
    }
    elapsed += Time::Delta();
    // For a duration of 10 the warning starts at 7 seconds. It stays quiet while time is stopped.
    if (elapsed >= duration * WARNING_SHARE && Time::Delta() > 0) {
        D::Print(warning);
        SignalsAudio::OnPlay("SFX_Action--warning");
    }
    return false;
}
}  // namespace

void InfiniteRunnerRemakePlayerController::OnCreate() {
    _cam = Camera::Main();
    jumpController = Scenes::Find<InfiniteRunnerRemakeJumpController>();
    _rb = node->Get<Rigidbody>();
    points = node->Get<InfiniteRunnerRemakePointer>();
    mainCollider = node->Get<Collider>();
    const float edge = _cam->VisibleArea().x;
    // Measured from the left edge of the view, so the start looks alike on screens of different
    // widths. With the edge at -9 the player stands at -3.5. `OnStart` takes this place as the
    // zero of the distance.
    node->SetPosition(Vec2(edge + PLAYER_FROM_LEFT_EDGE, node->Position().y));
    initialPlat->SetPosition(Vec2(edge + PLATFORM_FROM_LEFT_EDGE, initialPlat->Position().y));
}

void InfiniteRunnerRemakePlayerController::OnStart() {
    inGame = true;
    for (const Ref<Node>& hidden : {powerUPChooseGO, pointsGO, shieldGO, batGO, invulnerabilityGO, powerUpBarGO}) {
        hidden->SetActive(false);
    }
    SetPlay("IdleWalkRun");
    initialXPos = node->Position().x;
    powerUpBar->fillAmount = 0;
    originalColor = powerUpBar->color;
}

void InfiniteRunnerRemakePlayerController::OnFrame() {
    anim->SetBool("falling", _rb->Velocity().y < 0);
    anim->SetFloat("speed", currentSpeed / maxSpeed);
    if (!inGame) {
        // The zero reaches the animator on the next frame, as its values are set above.
        currentSpeed = 0;
        return;
    }
    TickInvulnerability();
    TickBat();
    // From 4 to 14 is 10 units, which makes 5 metres.
    currentXPos = (node->Position().x - initialXPos) * METRES_A_UNIT;
    points->AddPoints();
    ReadTouch();
    if (hasMoving) {
        currentSpeed = std::min(currentSpeed + accelerationVelocity * Time::Delta(), maxSpeed);
    }
}

void InfiniteRunnerRemakePlayerController::OnPhysicsStep() {
    if (hasMoving) {
        // Only x is set; the jump controller and gravity shape y.
        _rb->SetVelocityX(currentSpeed);
    }
}

bool InfiniteRunnerRemakePlayerController::DetectUI() const {
    return GameTouch::IsOverUiItem();
}

bool InfiniteRunnerRemakePlayerController::IsTouchIgnored() const {
    return DetectUI() || !IsLoaded() || Time::Scale() == 0;
}

void InfiniteRunnerRemakePlayerController::ReadTouch() {
    if (Input::WasPressed()) {
        // Remembered until the release, so that a touch that began on the UI, or while paused,
        // does nothing when it ends either.
        uiDetected = IsTouchIgnored();
        if (!uiDetected && !hasMoving) {
            SetOff();
        }
    } else if (Input::WasReleased() && !std::exchange(uiDetected, false)) {
        // Only now, so that the tap that starts the run is no jump.
        canJump = hasMoving;
    }
}

void InfiniteRunnerRemakePlayerController::SetOff() {
    hasMoving = true;
    currentSpeed = initialSpeed;
    // The flag is needed besides hiding the text, because the level controller's `SetPause` reads
    // it to decide what to show.
    showInitialtext = false;
    initialText->SetActive(false);
    pointsGO->SetActive(true);
    powerUpBarGO->SetActive(true);
    SignalsAudio::OnPlay("SFX_Action--dash");
}

void InfiniteRunnerRemakePlayerController::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Points")) {
        Collect(other.node);
    } else if (other.HasTag("Obstacle")) {
        Hit(other.node);
    }
}

void InfiniteRunnerRemakePlayerController::Collect(const Ref<Node>& treat) {
    RestartEffect(collectParticles, treat->Position());
    // The count goes up first, so the first treat plays the plain sound, the second the other, and
    // so on in turn.
    SignalsAudio::OnPlay(++treatsTaken % 2 == 0 ? "SFX_Action--collect-2" : "SFX_Action--collect");
    Destroy(treat);
    // While a power-up is being chosen, used or cleared away, treats are still taken but add no
    // charge.
    if (!isPowered) {
        currentPowerUpCharge = std::min(currentPowerUpCharge + addPowerUpCharge, neededPowerUpCharge);
        // One `FillBar` runs at a time. Treats taken meanwhile only raise the charge, which the
        // running routine notices.
        if (!std::exchange(isFilling, true)) {
            StartRoutine(FillBar());
        }
    }
}

void InfiniteRunnerRemakePlayerController::Hit(const Ref<Node>& obstacle) {
    RestartEffect(hitParticles, Vec3(obstacle->Get<Collider>()->Bounds().Center(), 0));
    // The exchange spends the shield, so it stops one hit.
    if (std::exchange(shieldActivated, false)) {
        shieldGO->SetActive(false);
        Destroy(obstacle);
        SignalsAudio::OnPlay("SFX_Action--shield-break");
        StartRoutine(ClearBar());
    } else if (isInvulnerable) {
        // Moving the start back lengthens the run. A bonus of 10 metres shifts it by 20 units, and
        // `currentXPos` gains 10 on the next frame.
        initialXPos -= bonusDestroyObstacle / METRES_A_UNIT;
        SignalsAudio::OnPlay("SFX_Action--smash");
    } else {
        EndingSignals::onCollideObstacle(obstacle);
    }
}

Routine InfiniteRunnerRemakePlayerController::FillBar() {
    // Treats taken on the way move the goal, and the bar sets out again from where it is.
    for (float charge = -1; charge != currentPowerUpCharge;) {
        // The loop starts at -1 so that it runs at least once. Say 10 is needed and the charge is
        // 4: the bar heads for 0.4. If a treat worth 2 comes when it shows 0.2, the inner loop
        // ends, and the bar sets out from 0.2 towards 0.6.
        charge = currentPowerUpCharge;
        const float from = powerUpBar->fillAmount;
        for (float time = 0; time < fillSpeed && charge == currentPowerUpCharge; time += Time::Delta()) {
            powerUpBar->fillAmount = Lerp(from, charge / neededPowerUpCharge, time / fillSpeed);
            co_await NextFrame();
        }
    }
    // Cleared once the bar has caught up, so that the next treat can start a new fill.
    isFilling = false;
    powerUpBar->fillAmount = currentPowerUpCharge / neededPowerUpCharge;
    if (currentPowerUpCharge >= neededPowerUpCharge) {
        PowerUpInitialize();
    }
}

Routine InfiniteRunnerRemakePlayerController::ClearBar() {
    const float from = powerUpBar->fillAmount;
    for (float time = 0; time < clearSpeed; time += Time::Delta()) {
        powerUpBar->fillAmount = from * (1 - time / clearSpeed);
        co_await NextFrame();
    }
    powerUpBar->fillAmount = 0;
    powerUpBar->color = originalColor;
    // Reset at the end together with `isPowered`. No treat can have added charge in between, so
    // none is lost.
    currentPowerUpCharge = 0;
    isPowered = false;
}

void InfiniteRunnerRemakePlayerController::PowerUpInitialize() {
    if (!isChoosingPU) {
        StartRoutine(ChoosePowerUp());
    }
}

Routine InfiniteRunnerRemakePlayerController::ChoosePowerUp() {
    // Stops charging at once, well before a power-up is taken.
    isPowered = true;
    isChoosingPU = true;
    powerUPChooseGO->SetActive(true);
    powerUpAnim->SetEnabled(true);
    powerUpAnim->Play("SelectPowerUpAnim");
    // A tap while the icons are still spinning must not set off the action of an earlier offer.
    powerUpButton->onClick.RemoveAll(this);
    SignalsAudio::OnPlay("SFX_UI--sparkle");
    co_await Seconds(timeToSelectPowerUp);

    powerUpAnim->SetEnabled(false);
    // Only prepares the button. The power-up starts when the player presses it, however long that
    // takes.
    const auto offer = [this](const Shared<Sprite>& sprite, auto action) {
        powerUpIcon->sprite = sprite;
        powerUpButton->onClick.Add(this, action);
        powerUpParticles->SetActive(true);
        SignalsAudio::OnPlay("SFX_UI--unlock");
    };
    // Only the size of `powerUps` matters here; which number means which power-up is fixed by the
    // cases.
    switch (Random::Range(0, static_cast<int>(powerUps.size()))) {
        case 0: offer(shieldSprite, &InfiniteRunnerRemakePlayerController::OneMoreTouch); break;
        case 1: offer(invulnerabilitySprite, &InfiniteRunnerRemakePlayerController::Invulnerability); break;
        case 2: offer(batSprite, &InfiniteRunnerRemakePlayerController::BatMethod); break;
        default: break;
    }
}

void InfiniteRunnerRemakePlayerController::TakePowerUp() {
    // Taken off first, so that a second tap cannot start the power-up again.
    powerUpButton->onClick.RemoveAll(this);
    powerUpBar->color = barColor;
    powerUpParticles->SetActive(false);
    powerUPChooseGO->SetActive(false);
    // Also keeps `SetPause` from showing the choice again on resuming.
    isChoosingPU = false;
    SignalsAudio::OnPlay("SFX_Action--power-up");
}

void InfiniteRunnerRemakePlayerController::OneMoreTouch() {
    TakePowerUp();
    shieldGO->SetActive(true);
    // The shield has no clock and lasts until `Hit` spends it.
    shieldActivated = true;
}

void InfiniteRunnerRemakePlayerController::Invulnerability() {
    TakePowerUp();
    invulnerabilityGO->SetActive(true);
    isInvulnerable = true;
}

void InfiniteRunnerRemakePlayerController::TickInvulnerability() {
    if (isInvulnerable &&
        RunsOut(currentInvulnerabilityTime, maxInvulnerabilityTime, "Se va a ir la invulnerabilidad")) {
        isInvulnerable = false;
        // Ready for the next time, since `RunsOut` leaves it at its end.
        currentInvulnerabilityTime = 0;
        invulnerabilityGO->SetActive(false);
        SignalsAudio::OnPlay("SFX_Action--power-down");
        StartRoutine(ClearBar());
    }
}

void InfiniteRunnerRemakePlayerController::BatMethod() {
    TakePowerUp();
    // Comes before the rise, because a kinematic body without gravity does not fight the positions
    // that the routine sets.
    SetBat(true);
    StartRoutine(RiseAsBat());
}

Routine InfiniteRunnerRemakePlayerController::RiseAsBat() {
    const Vec3 from = node->Position();
    const Rect view = _cam->VisibleArea();
    // With the top of the view at 10, the bat flies at a height of 2.
    const Vec3 target(view.Center().x, view.Max().y - BAT_BELOW_TOP, 0);
    for (float time = 0; time < BAT_RISE_SECONDS; time += Time::Delta()) {
        node->SetPosition(Lerp(from, target, time / BAT_RISE_SECONDS));
        co_await NextFrame();
    }
    // The loop stops short of a full share, so the last step is made here.
    node->SetPosition(target);
}

void InfiniteRunnerRemakePlayerController::TickBat() {
    // Time alone does not end the flight. Over a gap the ray finds no ground, the clock stays at
    // its end, and the test is repeated every frame until there is ground below to land on.
    if (isBat && RunsOut(currentBatTime, maxBatTime, "Se va a ir el murcielago") &&
        Physics::Raycast(node->Position(), {0, -1}, Physics::FAR, groundLM)) {
        currentBatTime = 0;
        SetBat(false);
        SetPlay("Falling");
        // No jump in the air after the change back; touching the ground gives it back.
        jumpController->jumpsRemaining = 0;
        SignalsAudio::OnPlay("SFX_Action--power-down");
        StartRoutine(ClearBar());
    }
}

void InfiniteRunnerRemakePlayerController::SetBat(bool flying) {
    isBat = flying;
    batGO->SetActive(flying);
    monsterSprite->SetActive(!flying);
    // As a bat the monster passes through what this collider would otherwise meet.
    mainCollider->SetEnabled(!flying);
    _rb->SetType(flying ? BodyType::Kinematic : BodyType::Dynamic);
    _rb->gravityScale = flying ? 0 : GRAVITY_SCALE;
    // Done both ways, so that neither an old jump or fall is carried into the flight, nor the
    // flight into the fall. The speed along x is kept.
    _rb->SetVelocityY(0);
    RestartEffect(changeParticles, batGO->Position());
}

}  // namespace zibbo
