#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Layer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/hill/SpookyPointer.h"
#include "minigames/arcade/hill/car/DeselectableButton.h"
#include "minigames/arcade/hill/car/FuelController.h"
#include "minigames/arcade/hill/car/TwistCounter.h"
#include "minigames/frame/shared/MonsterModelHolder.h"
#include "minigames/platform/shared/sprint/MonsterParticleController.h"

namespace zibbo {

/// The hill climb's car. On the ground its pedals turn the wheels; in the air they spin it, and the camera draws back.
/// Forward is negative throughout, as it is for a wheel's motor.
class DriveCar : public MonsterModelHolder {
public:
    /// The whole monster, also once the end stage has taken it out of the car.
    Ref<Node> GetModel() const override { return anim->node; }
    /// Empty for a model that carries no effects.
    Ref<MonsterParticleController> MonsterParticle() const { return MonsterParticleController::Of(*GetModel()); }
    /// -1 for gas, 1 for the brake and 0 for neither, on the ground and in the air.
    float Pedal() const { return direction + rDirection; }

    void SetWheelMotorSpeed(float moveSpeed);
    void AddFlipPoints(int points) { pointer->additionalScore += points; }
    /// Lets it coast to rest, with score and tank frozen.
    void Stop();
    /// Pins the wheels where they are.
    void ResetWheels();

    /// Of the front wheel.
    bool isGrounded = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnModelAdded(const Ref<Node>& model) override { monsterHeadName = model->Name(); }

    bool TouchesGround(const WheelJoint& wheel) const;
    /// Empty while a finger is down on neither pedal.
    std::optional<float> ReadPedals();
    void DriveOnGround();
    void DriveInAir();
    float Accelerate();
    void ShowExhaustAndDust(bool onGround);
    void ScaleCamera(bool onGround);
    void PayFlip(std::string_view name);
    void HideFlipText() { flipUIText->node->SetActive(false); }

    Ref<Rigidbody> carRb;
    Shared<PhysicsMaterial> wheelsPhysMat;
    Ref<FuelController> fuel;
    Ref<DeselectableButton> gasBut;
    Ref<DeselectableButton> brakeBut;

    /// A wheel is on the ground when a circle of this radius meets it within `distance` below the wheel.
    float radius = 0;
    float distance = 0;
    LayerMask layerMask;
    /// Trails the car, so that it cannot back off the hills.
    Ref<Node> wall;
    float distanceBetweenWall = 0;

    /// Of the wheels at an `acceleration` of 1, and of the car in the air: degrees a second.
    float speed = 100;
    float rotationSpeed = 300;
    /// Every `accelerationTime` seconds on a pedal, `acceleration` gains `acceleratingValue`.
    float acceleration = 0;
    float accelerationTime = 5;
    float acceleratingValue = 0;
    float maxAccelerationLimit = 0;
    /// The share of its speed that it keeps each frame, by half the seconds that it has coasted.
    Curve curve;

    int flipPoints = 0;
    Ref<Text> flipUIText;
    float timeToDeactivateFlipText = 0;
    Ref<ParticleSystem> pointsParticles;
    Ref<ParticleSystem> dustParticle;
    Ref<ParticleSystem> propulsorFireParticle;
    /// How steeply the dust rises.
    float particleDirectionY = 0;

    float camYOffset = 3;
    float maxCameraSize = 8;
    float maxOffset = 5;
    float maxOnAirTime = 1;
    FIELDS_WITH(MonsterModelHolder, isGrounded, carRb, wheelsPhysMat, fuel, gasBut, brakeBut, radius, distance,
                layerMask, wall, distanceBetweenWall, speed, rotationSpeed, acceleration, accelerationTime,
                acceleratingValue, maxAccelerationLimit, curve, flipPoints, flipUIText, timeToDeactivateFlipText,
                pointsParticles, dustParticle, propulsorFireParticle, particleDirectionY, camYOffset, maxCameraSize,
                maxOffset, maxOnAirTime)

    /// Its node's two wheel joints, in this order.
    Ref<WheelJoint> frontWheel;
    Ref<WheelJoint> backWheel;
    Ref<SpookyPointer> pointer;
    Ref<TwistCounter> _twistCounter;
    Ref<Camera> cam;
    bool canMove = false;
    float direction = 0;
    float rDirection = 0;
    float curSpeed = 0;
    float accCounter = 0;
    float curveTime = 0;

    /// The camera's size and height over the car, by half of `onAirTimer`.
    Curve onAirCurve;
    Curve yOffsetCurve;
    float onAirTimer = 0;
    float initialPosY = 0;
    /// The height gained since it left the ground.
    float distanceBetween = 0;
};

}  // namespace zibbo
