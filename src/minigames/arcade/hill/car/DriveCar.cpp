/*
 * OnFrame turns the pedals into a wheel speed or a spin, and OnPhysicsStep passes these on to the
 * motors and the body. `direction` is the pedal on the ground and `rDirection` the one in the air;
 * each way of driving clears the other's, so that Pedal can add them. TwistCounter reports the
 * flips, which are paid into the score's bonus. An empty tank raises the game over, and Stop
 * disables this component along with the score and the tank.
 */
#include "minigames/arcade/hill/car/DriveCar.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "minigames/arcade/hill/HillClimbManager.h"
#include "minigames/arcade/hill/car/DriveCarDeadDeceleration.h"
#include "minigames/frame/EndingSignals.h"
#include "minigames/frame/shared/Follower.h"
#include "minigames/platform/shared/original/PlayerEndChecker.h"

namespace zibbo {

COMPONENT(DriveCar)

namespace {

constexpr float START_DELAY = 0.5F;
constexpr float MOTOR_TORQUE = 100000;
constexpr float ROLLING_FRICTION = 1;
constexpr float STOPPING_FRICTION = 3;
constexpr float DUSTY_SPEED = 0.1F;
constexpr float AIRBORNE_CAMERA_SIZE = 8;

template <class... Kinds>
void Disable(const Node& node) {
    const auto disable = [](const Ref<Component>& component) {
        if (component) {
            component->SetEnabled(false);
        }
    };
    (disable(node.Get<Kinds>()), ...);
}

/// From where the curve starts to a new last key.
Curve EndingAt(const Curve& curve, float time, float value) {
    return Curve::EaseInOut(0, curve.Evaluate(0), time, value);
}

}  // namespace

void DriveCar::OnStart() {
    const std::vector<Ref<WheelJoint>> wheels = node->GetAll<WheelJoint>();
    // `at` throws if the node has fewer than two wheel joints.
    frontWheel = wheels.at(0);
    backWheel = wheels.at(1);
    pointer = node->Get<SpookyPointer>();
    cam = Camera::Main();
    // Both curves start flat at the scene's own values, which ScaleCamera keeps as their starting
    // points.
    onAirCurve = Curve::Constant(cam->size);
    yOffsetCurve = Curve::Constant(cam->node->Get<Follower>()->offsets.y);
    isGrounded = TouchesGround(*backWheel);

    _twistCounter = node->Get<TwistCounter>();
    _twistCounter->AddListenerOnClockwise([this](int) { PayFlip("Front flip"); });
    _twistCounter->AddListenerOnCounterclockwise([this](int) { PayFlip("Back flip"); });

    // Stop raises the friction of this shared material, so each start has to set it back.
    wheelsPhysMat->friction = ROLLING_FRICTION;
    frontWheel->useMotor = true;
    backWheel->useMotor = true;
    CallAfter(START_DELAY, [this] { canMove = true; });
}

void DriveCar::OnFrame() {
    isGrounded = TouchesGround(*frontWheel);
    // Paused, or still in the first half second: pedals and fuel wait, but `isGrounded` above
    // stays current for the physics steps.
    if (!canMove || Time::Delta() == 0) {
        return;
    }
    // One wheel is enough to drive on, whereas `isGrounded` follows the front wheel alone.
    const bool onGround = isGrounded || TouchesGround(*backWheel);
    onGround ? DriveOnGround() : DriveInAir();
    anim->SetFloat("speed", Pedal());
    if (HillClimbManager::gameStarted) {
        anim->SetBool("grounded", isGrounded);
    }
    ShowExhaustAndDust(onGround);
    ScaleCamera(onGround);
    if (fuel->IsEmpty()) {
        SignalsAudio::OnPlay("SFX_Car--stall");
        EndingSignals::onGameOver();
    }
}

void DriveCar::OnPhysicsStep() {
    SetWheelMotorSpeed(curSpeed);
    if (!isGrounded) {
        // Gas in the air, -1, gives a spin of +300 at the default speed. With just the front wheel
        // up, DriveOnGround has set `rDirection` to 0, so the spin is held at 0.
        carRb->SetAngularVelocity(rotationSpeed * -rDirection);
    }
}

void DriveCar::SetWheelMotorSpeed(float moveSpeed) {
    curSpeed = moveSpeed;
    for (const Ref<WheelJoint>& wheel : {frontWheel, backWheel}) {
        wheel->motorSpeed = moveSpeed;
        wheel->maxMotorTorque = MOTOR_TORQUE;
    }
}

bool DriveCar::TouchesGround(const WheelJoint& wheel) const {
    // The sweep is shorter than the radius, so its two ends cover it.
    const Vec2 hub = wheel.connectedBody->node->Position();
    return Physics::OverlapCircle(hub - Vec2(wheel.node->Up()) * distance, radius, layerMask) ||
           Physics::OverlapCircle(hub, radius, layerMask);
}

std::optional<float> DriveCar::ReadPedals() {
    // With no finger on the screen both pedals are let go, even if a button was not told of it.
    if (Input::TouchCount() == 0) {
        gasBut->direction = 0;
        brakeBut->direction = 0;
        return 0;
    }
    // Gas wins when both pedals are held.
    if (gasBut->direction < 0) {
        return -1;
    }
    return brakeBut->direction > 0 ? std::optional<float>(1) : std::nullopt;
}

void DriveCar::DriveOnGround() {
    // A spin left over from the last jump would throw the car on its back as soon as the front wheel lifted.
    rDirection = 0;
    const std::optional<float> pedal = ReadPedals();
    // An optional that holds 0 is itself true, so 0 has to be tested first. An empty one takes
    // neither branch, and the car keeps its direction and speed.
    if (pedal == 0) {
        direction = 0;
    } else if (pedal && !fuel->IsEmpty()) {
        direction = *pedal;
        // Gas at a `speed` of 100 and an acceleration of 2 gives -200.
        curSpeed = direction * speed * Accelerate();
        curveTime = 0;
    }
    if (direction == 0) {
        curveTime += Time::Delta() / 2;
        // The factor is applied again each frame, so two frames at 0.9 leave 0.81 of the speed.
        // The acceleration fades with it, and a short release costs only part of it.
        curSpeed *= curve.Evaluate(curveTime);
        acceleration *= curve.Evaluate(curveTime);
    }
    const Vec2 wallAt = wall->Position();
    // The larger value wins, so the wall only moves forward. With a gap of 10, a car at 50 puts it
    // at 40, and backing up to 45 leaves it there.
    wall->SetPosition(Vec2(std::max(wallAt.x, node->Position().x - distanceBetweenWall), wallAt.y));
    _twistCounter->ResetCounter();
}

void DriveCar::DriveInAir() {
    // Otherwise gas held through a jump would count twice, and Pedal would give -2.
    direction = 0;
    rDirection = ReadPedals().value_or(rDirection);
}

float DriveCar::Accelerate() {
    accCounter += Time::Delta();
    // The counter is not cleared when a pedal is released, so short presses add up: at the default
    // 5, two of three seconds each bring one gain.
    if (accCounter > accelerationTime) {
        accCounter = 0;
        acceleration = Clamp(acceleration + acceleratingValue, 0, maxAccelerationLimit);
    }
    return acceleration;
}

void DriveCar::ShowExhaustAndDust(bool onGround) {
    if (Pedal() == 0) {
        propulsorFireParticle->Play();
    } else {
        dustParticle->direction = AngleOf({direction * 2, particleDirectionY});
    }
    if (Pedal() > 0) {
        propulsorFireParticle->Stop();
    }
    const bool raisesDust = onGround && std::abs(carRb->Velocity().x) > DUSTY_SPEED;
    raisesDust ? dustParticle->Play() : dustParticle->Stop();
}

void DriveCar::ScaleCamera(bool onGround) {
    if (onGround) {
        // The height at the last contact with the ground, from which the jump is measured.
        initialPosY = node->Position().y;
    } else {
        distanceBetween = node->Position().y - initialPosY;
    }
    // Runs back on the ground as fast as it rose in the air, so the camera returns gradually and
    // does not snap back.
    onAirTimer = Clamp(onAirTimer + (onGround ? -Time::Delta() : Time::Delta()), 0, maxOnAirTime);

    // At the defaults, one second in the air at a height of 4 asks for 1 + 2 + 8 = 11, which
    // `maxCameraSize` cuts to 8.
    onAirCurve =
        EndingAt(onAirCurve, 1, Clamp(onAirTimer + distanceBetween / 2 + AIRBORNE_CAMERA_SIZE, 0, maxCameraSize));
    // The higher the jump, the lower the camera looks, to keep the landing in sight.
    yOffsetCurve = EndingAt(yOffsetCurve, 2, Clamp(camYOffset - distanceBetween, 0, maxOffset));
    // With `maxOnAirTime` at 1, the curves are read up to 0.5 at most: half of the way along the
    // size's and a quarter along the offset's.
    cam->size = onAirCurve.Evaluate(onAirTimer / 2);
    cam->node->Get<Follower>()->offsets.y = yOffsetCurve.Evaluate(onAirTimer / 2);
}

void DriveCar::PayFlip(std::string_view name) {
    pointsParticles->node->SetActive(true);
    pointsParticles->node->SetPosition(cam->WorldToScreen(Vec2(node->Position())));
    pointsParticles->Restart();
    AddFlipPoints(flipPoints);
    SignalsAudio::OnPlay("SFX_Car--horn");
    SignalsMonsterAudio::OnPlay(MonsterAudio::celebration);

    flipUIText->node->SetActive(true);
    flipUIText->SetText(fmt::format("{} {}!!", name, flipPoints));
    // A second flip while the text is still up drops the pending call, so the new text gets its
    // full time.
    CancelCall(&DriveCar::HideFlipText);
    CallAfter(timeToDeactivateFlipText, &DriveCar::HideFlipText);
}

void DriveCar::Stop() {
    propulsorFireParticle->node->SetActive(false);
    dustParticle->Stop();
    // Kinds that the node lacks are passed over.
    Disable<TwistCounter, Original::PlayerEndChecker, Pointer, FuelController, DriveCar>(*node);
    wheelsPhysMat->friction = STOPPING_FRICTION;
    node->Add<DriveCarDeadDeceleration>();
}

void DriveCar::ResetWheels() {
    frontWheel->connectedBody->SetType(BodyType::Static);
    backWheel->connectedBody->SetType(BodyType::Static);
}

}  // namespace zibbo
