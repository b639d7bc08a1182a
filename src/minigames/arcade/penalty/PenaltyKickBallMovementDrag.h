#pragma once

#include "core/widgets/TrajectoryRenderer.h"
#include "engine/ui/Image.h"
#include "minigames/arcade/penalty/BounceDamper.h"
#include "minigames/arcade/penalty/PenaltyKickLevelArray.h"
#include "minigames/arcade/penalty/PenaltyKick_PlayerController.h"
#include "minigames/frame/shared/LoadListener.h"

namespace zibbo {

class PenaltyKick_LevelController;

/// The ball, which is pulled back and let go. It also runs the turns: a goal brings the next layout and a miss the same
/// one again, against a timer that starts with the first goal.
class PenaltyKickBallMovementDrag : public BounceDamper, public LoadListener {
public:
    /// Declares a miss. Like a goal, it is ignored while either is being played out.
    void RecolocateBall();
    void NormalGoalCorotuine();
    /// Shows for a moment which way to pull.
    void HintText();
    void CheckIfOutOfBounds();
    void DrawLine(Vec2 start, Vec2 end);
    void EndLine();
    bool DetectUI() const;

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    /// Every shot, once `ballForce` is set.
    Signal<> OnPushBadBall;
    static inline Signal<Ref<PenaltyKickBallMovementDrag>> OnHitWood;

    /// A shot's impulse is `ballPower` times `ballForce`.
    float ballPower = 1;
    Vec2 ballForce{0};
    /// The bounds of each component of a pull.
    Vec2 minForce{0};
    Vec2 maxForce{0};
    /// The ball waits for a shot.
    bool canShot = true;
    bool inGame = false;
    bool activateTimer = false;
    /// True until the first drag.
    bool showInitialText = true;
    float currentTime = 0;
    /// The row in play.
    int level = 0;
    Shared<PenaltyKickLevelArray> levelArray;
    /// The layout in play.
    Ref<Node> instance;
    Ref<Node> initialText;
    Ref<Node> timerGO;

private:
    bool IsInPlay() const override { return !canShot; }
    void OnEnable() override { ListenForLoad(); }
    void OnStart() override;
    void OnFrame() override;

    void WatchShot();
    void RunTimer();
    void EndRun();

    void ReadTouch();
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag(Vec2 point);
    void StopAiming();
    /// Empty when letting go there is no shot.
    std::optional<Vec2> ForceOfPullTo(Vec2 point) const;
    void Shoot(Vec2 force);
    Routine ShowHint();

    Routine NormalGoal();
    Routine NoGoal();
    Routine AddTime();
    void EndTurn();
    void ReturnBall();
    void BeginTurn();

    const PenaltyKickLevel& Row() const { return levelArray->penaltyKickLevels.at(level); }
    void PickLayout();
    void PlaceLayout();
    void ClearLayout();

    /// The longest line, and the pull of full power.
    float maxLineLength = 1;
    /// Keep it above `interpolationSpeed`, or the time bonus comes too late to save a run.
    float timeBetweenRounds = 1;
    float timeToRecolocateBall = 1;
    /// How long a finished layout has to play "Leave". Keep it below both of those.
    float timeToClearLayout = 0;
    float gameTimer = 1;
    float powerUpTime = 0;
    /// How long a ball may lie still before it is a miss.
    float timeToRespawn = 0;
    /// The seconds that the time bonus takes to flow in.
    float interpolationSpeed = 0.5F;
    std::vector<std::string> celebrationNames;
    Color startColor;
    Color midColor;
    Color finalColor;
    Ref<PenaltyKick_LevelController> levelController;
    Ref<PenaltyKick_PlayerController> player;
    Ref<Node> ballSprite;
    Ref<Node> hintText;
    Ref<Node> pointsGO;
    Ref<Image> timerImage;
    Ref<Node> powerUpParticles;
    Ref<Node> confettiParticles;
    Ref<Node> missParticles;
    Ref<Animator> publicCelebration;
    Ref<LineRenderer> line;
    /// The first stretch of the flight, drawn while aiming.
    Ref<LineRenderer> flightLine;
    FIELDS_WITH(BounceDamper, levelArray, level, ballPower, maxLineLength, minForce, maxForce, timeBetweenRounds,
                timeToRecolocateBall, timeToClearLayout, gameTimer, powerUpTime, timeToRespawn, interpolationSpeed,
                celebrationNames, startColor, midColor, finalColor, levelController, player, ballSprite, initialText,
                hintText, pointsGO, timerGO, timerImage, powerUpParticles, confettiParticles, missParticles,
                publicCelebration, line, flightLine)

    bool _canDrawLine = false;
    /// How hard the pull is, from 0 to 1.
    float _powerShot = 0;
    /// False between turns.
    bool _canCountToRespawn = true;
    bool _timeOn = false;
    /// Time ran out while the ball was moving, so that shot decides.
    bool _expiredTime = false;
    /// This shot has taken the power-up.
    bool canAddTime = false;
    float _initialTime = 0;
    Vec2 _startPoint{0};
    Vec3 _initialPos{0};
    int _index = 0;
    std::vector<int> numbersSelected;
    /// The goal or the miss that is being played out.
    RoutineHandle sequence;
    RoutineHandle hint;
};

}  // namespace zibbo
