#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/frame/shared/LoadListener.h"
#include "minigames/frame/shared/MonsterModelHolder.h"
#include "minigames/platform/remake/InfiniteRunnerRemakeJumpController.h"
#include "minigames/platform/remake/InfiniteRunnerRemakePointer.h"
#include "minigames/platform/shared/sprint/MonsterParticleController.h"

namespace zibbo {

/// The sky runner. It sets off at the first tap and gathers speed; treats charge a bar, and a full bar offers a shield,
/// invulnerability or a flight as a bat.
class InfiniteRunnerRemakePlayerController : public MonsterModelHolder, public LoadListener {
public:
    float Metres() const { return currentXPos; }
    /// Whether a touch that begins now is a jump.
    bool MayJump() const { return inGame && hasMoving && canJump && !isBat && !IsTouchIgnored(); }
    Ref<MonsterParticleController> MonsterParticle() const { return MonsterParticleController::Of(*GetModel()); }
    bool DetectUI() const;
    void SetStop() { anim->Rebind(); }
    void OnTriggerEnter(Collider& other) override;

    /// Starts the draw for a power-up, unless one is under way.
    void PowerUpInitialize();
    /// The shield, which lasts until an obstacle takes it.
    void OneMoreTouch();
    void Invulnerability();
    void BatMethod();

    bool inGame = false;
    bool showInitialtext = true;
    bool isChoosingPU = false;
    /// Where the distance is measured from.
    float initialXPos = 0;
    Ref<InfiniteRunnerRemakePointer> points;
    Ref<Node> powerUpBarGO;
    Ref<Node> powerUPChooseGO;
    Ref<Node> initialText;

private:
    void OnCreate() override;
    void OnEnable() override { ListenForLoad(); }
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool IsTouchIgnored() const;
    void ReadTouch();
    void SetOff();
    void Collect(const Ref<Node>& treat);
    void Hit(const Ref<Node>& obstacle);

    Routine FillBar();
    Routine ClearBar();
    Routine ChoosePowerUp();
    void TakePowerUp();
    void TickInvulnerability();
    Routine RiseAsBat();
    void TickBat();
    void SetBat(bool flying);

    float initialSpeed = 0;
    float maxSpeed = 0;
    float accelerationVelocity = 0;
    float neededPowerUpCharge = 1;
    float addPowerUpCharge = 0;
    /// These five are seconds.
    float fillSpeed = 0;
    float clearSpeed = 0;
    float timeToSelectPowerUp = 0;
    float maxInvulnerabilityTime = 0;
    float maxBatTime = 0;
    /// Metres, for running through an obstacle while invulnerable.
    float bonusDestroyObstacle = 0;
    /// What the bat may come down on.
    LayerMask groundLM;
    /// Only their number counts: shield, invulnerability, bat.
    std::vector<std::string> powerUps;
    Color barColor;
    Shared<Sprite> shieldSprite;
    Shared<Sprite> invulnerabilitySprite;
    Shared<Sprite> batSprite;
    Ref<Image> powerUpBar;
    Ref<Button> powerUpButton;
    Ref<Image> powerUpIcon;
    Ref<Animator> powerUpAnim;
    Ref<Node> powerUpParticles;
    Ref<Node> initialPlat;
    Ref<Node> pointsGO;
    Ref<Node> shieldGO;
    Ref<Node> invulnerabilityGO;
    Ref<Node> batGO;
    Ref<Node> monsterSprite;
    Ref<Node> collectParticles;
    Ref<Node> hitParticles;
    Ref<Node> changeParticles;
    FIELDS_WITH(MonsterModelHolder, showInitialtext, powerUpBarGO, powerUPChooseGO, initialText, initialSpeed, maxSpeed,
                accelerationVelocity, neededPowerUpCharge, addPowerUpCharge, fillSpeed, clearSpeed, timeToSelectPowerUp,
                maxInvulnerabilityTime, maxBatTime, bonusDestroyObstacle, groundLM, powerUps, barColor, shieldSprite,
                invulnerabilitySprite, batSprite, powerUpBar, powerUpButton, powerUpIcon, powerUpAnim, powerUpParticles,
                initialPlat, pointsGO, shieldGO, invulnerabilityGO, batGO, monsterSprite, collectParticles,
                hitParticles, changeParticles)

    Ref<InfiniteRunnerRemakeJumpController> jumpController;
    Ref<Rigidbody> _rb;
    Ref<Camera> _cam;
    Ref<Collider> mainCollider;
    Color originalColor;
    float currentSpeed = 0;
    float currentXPos = 0;
    float currentPowerUpCharge = 0;
    float currentInvulnerabilityTime = 0;
    float currentBatTime = 0;
    int treatsTaken = 0;
    bool hasMoving = false;
    bool canJump = false;
    /// The touch in progress is not meant for the game.
    bool uiDetected = false;
    /// From a full bar until it is empty again; treats do not charge it meanwhile.
    bool isPowered = false;
    bool isFilling = false;
    bool shieldActivated = false;
    bool isInvulnerable = false;
    bool isBat = false;
};

}  // namespace zibbo
