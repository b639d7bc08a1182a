/*
 * Turns touches into shots and plays each shot out to a goal or a miss. OnFrame drives it: it
 * watches a flying ball, runs the clock and reads the first touch, whose drag can end in Shoot. A
 * trigger, a ball at rest, the edge of the view or a new touch then starts NormalGoal or NoGoal,
 * and the handle `sequence` keeps the two from overlapping. Both open with EndTurn, which stops
 * the clock and puts the ball to sleep, and BeginTurn makes it ready again.
 */
#include "minigames/arcade/penalty/PenaltyKickBallMovementDrag.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "minigames/arcade/penalty/PenaltyKickRules.h"
#include "minigames/arcade/penalty/PenaltyKick_LevelController.h"
#include "minigames/arcade/penalty/obstacles/PenaltyKickWoodBreakAnimation.h"
#include "minigames/platform/shared/GameTouch.h"
#include "minigames/platform/shared/RestartEffect.h"

namespace zibbo {

COMPONENT(PenaltyKickBallMovementDrag)

namespace {
constexpr float RESTING_SPEED = 0.25F;
constexpr float AUDIBLE_IMPACT = 2;
constexpr float KNOCK_DOWN_SPEED = 7.5F;
// In world units. A drag no longer than this counts as a tap.
constexpr float SHORTEST_DRAG = 0.1F;
constexpr float STRONG_PULL = 0.5F;
constexpr float HINT_SECONDS = 1;
}  // namespace

void PenaltyKickBallMovementDrag::OnStart() {
    pointsGO->SetActive(false);
    timerGO->SetActive(false);
    initialText->SetActive(true);
    hintText->SetActive(false);
    // `timeToRespawn` is itself counted down, so BeginTurn needs the configured value from here.
    _initialTime = timeToRespawn;
    _initialPos = node->Position();
    currentTime = gameTimer;
    PickLayout();
    inGame = true;
}

void PenaltyKickBallMovementDrag::OnFrame() {
    // The fill is still last frame's here. An empty result keeps the colour that the image has.
    timerImage->color = PenaltyKickRules::TimerColor(timerImage->fillAmount, startColor, midColor, finalColor)
                            .value_or(timerImage->color);
    // `canShot` is false between turns as well, so it takes `_canCountToRespawn` to tell a flying
    // ball from one being played out.
    if (inGame && IsInPlay() && _canCountToRespawn) {
        WatchShot();
    }
    if (inGame && _timeOn) {
        RunTimer();
    }
    // `gameTimer` has to be above 0. The clamp covers the clock's last step, which can end a
    // little below 0.
    timerImage->fillAmount = Clamp01(currentTime / gameTimer);
    if (Input::TouchCount() > 0) {
        ReadTouch();
    }
}

void PenaltyKickBallMovementDrag::WatchShot() {
    // Rest adds up over the whole shot: with `timeToRespawn` at 2, two separate rests of just over
    // a second make a miss.
    if (glm::length(body->Velocity()) <= RESTING_SPEED) {
        timeToRespawn -= Time::Delta();
    }
    if (timeToRespawn < 0) {
        RecolocateBall();
    }
    CheckIfOutOfBounds();
}

void PenaltyKickBallMovementDrag::CheckIfOutOfBounds() {
    if (IsOutOfBounds()) {
        RecolocateBall();
    }
}

void PenaltyKickBallMovementDrag::RunTimer() {
    if (currentTime > 0) {
        currentTime -= Time::Delta();
        return;
    }
    _timeOn = false;
    // A ball that still waits ends the run at once. One in flight may finish: a miss then ends the
    // run in NoGoal, while a goal can win time back in AddTime.
    if (canShot) {
        EndRun();
    } else {
        _expiredTime = true;
    }
}

void PenaltyKickBallMovementDrag::EndRun() {
    inGame = false;
    if (levelController) {
        levelController->ExpiredTime();
    }
}

bool PenaltyKickBallMovementDrag::DetectUI() const {
    return GameTouch::IsOverUiItem();
}

void PenaltyKickBallMovementDrag::ReadTouch() {
    const Touch& touch = Input::Touches().front();
    const Vec2 point = Camera::Main()->ScreenToWorld(touch.position);
    if (touch.phase == TouchPhase::Began) {
        if (inGame && !DetectUI() && IsLoaded() && Time::Scale() > 0) {
            BeginDrag(point);
        }
    } else if (_canDrawLine) {
        // The run ended under the finger, as when the clock runs out during the aim, so the pull
        // is dropped without a shot.
        if (!inGame) {
            StopAiming();
            player->anim->SetBool("canBlend", _powerShot > STRONG_PULL);
            canShot = false;
        } else if (touch.phase == TouchPhase::Ended) {
            EndDrag(point);
        } else {
            Drag(point);
        }
    }
}

void PenaltyKickBallMovementDrag::BeginDrag(Vec2 point) {
    // Stopping the routine skips its last step, so the text is hidden by hand.
    hint.Stop();
    hintText->SetActive(false);
    // A touch during the flight gives the shot up as a miss. Between turns it does nothing, as
    // RecolocateBall finds `sequence` taken.
    if (IsInPlay()) {
        RecolocateBall();
        return;
    }
    _startPoint = point;
    _canDrawLine = std::ranges::any_of(Physics::OverlapPointAll(point),
                                       [](const Ref<Collider>& touched) { return touched->HasTag("Ball"); });
    if (_canDrawLine) {
        player->SetPlay("PenaltisCargaBT");
        SignalsAudio::OnPlay("SFX_UI--select");
    }
}

void PenaltyKickBallMovementDrag::Drag(Vec2 point) {
    DrawLine(_startPoint, MoveTowards(_startPoint, point, maxLineLength));
    // The preview and EndDrag share ForceOfPullTo. It gets the finger's own position, not the end
    // of the line, which stops at `maxLineLength`.
    if (const std::optional<Vec2> force = ForceOfPullTo(point)) {
        node->Get<TrajectoryRenderer>()->RenderTrajectory(Vec3(ballPower * *force, 0));
    } else {
        flightLine->points.clear();
    }

    Animator& anim = *player->anim;
    // With `maxLineLength` at 2, a pull of 1 gives 0.5, which already counts as strong.
    _powerShot = Clamp01(glm::distance(_startPoint, point) / maxLineLength);
    const bool isStrong = _powerShot >= STRONG_PULL;
    if (point.x <= _startPoint.x) {
        anim.SetBool("isCharging", isStrong);
        anim.SetBool("isChargingLow", !isStrong);
        anim.SetFloat("powerShot", _powerShot);
    } else {
        anim.SetBool("canBlend", isStrong);
        anim.SetBool(isStrong ? "isCharging" : "isChargingLow", false);
    }
}

void PenaltyKickBallMovementDrag::EndDrag(Vec2 point) {
    StopAiming();
    const bool wasDragged = glm::distance(_startPoint, point) > SHORTEST_DRAG;
    // The exchange comes second, so a mere tap leaves the first text up. A drag the wrong way does
    // take it down.
    if (wasDragged && std::exchange(showInitialText, false)) {
        initialText->SetActive(false);
        pointsGO->SetActive(true);
    }
    if (const std::optional<Vec2> force = ForceOfPullTo(point)) {
        Shoot(*force);
        return;
    }
    player->SetPlay("PenaltisIdle");
    if (wasDragged) {
        HintText();
    }
}

void PenaltyKickBallMovementDrag::StopAiming() {
    _canDrawLine = false;
    player->anim->SetBool("isCharging", false);
    player->anim->SetBool("isChargingLow", false);
    EndLine();
}

std::optional<Vec2> PenaltyKickBallMovementDrag::ForceOfPullTo(Vec2 point) const {
    // Points from the finger back to the start, so a pull to the left shoots to the right.
    const Vec2 pull = _startPoint - point;
    if (pull.x < 0 || glm::length(pull) <= SHORTEST_DRAG) {
        return std::nullopt;
    }
    // Each component is clamped by itself, which can turn the shot: between (0, 0) and (5, 5), a
    // pull of (6, 2) becomes (5, 2), a little steeper.
    return glm::clamp(pull, minForce, maxForce);
}

void PenaltyKickBallMovementDrag::Shoot(Vec2 force) {
    ballForce = force;
    canShot = false;
    body->AddImpulse(ballPower * ballForce);
    OnPushBadBall();
    player->SetPlay("PenaltisChutar");
    SignalsAudio::OnPlay("SFX_Football--kick");
    SignalsMonsterAudio::OnPlay(MonsterAudio::kick_01);
}

void PenaltyKickBallMovementDrag::DrawLine(Vec2 start, Vec2 end) {
    line->points = {Vec3(start, 0), Vec3(end, 0)};
}

void PenaltyKickBallMovementDrag::EndLine() {
    line->points.clear();
    flightLine->points.clear();
}

void PenaltyKickBallMovementDrag::HintText() {
    if (!hint) {
        hint = StartRoutine(ShowHint());
    }
}

Routine PenaltyKickBallMovementDrag::ShowHint() {
    hintText->SetActive(true);
    co_await Seconds(HINT_SECONDS);
    hintText->SetActive(false);
}

void PenaltyKickBallMovementDrag::OnTriggerEnter(Collider& other) {
    if (sequence || !inGame) {
        return;
    }
    if (other.HasTag("SpecialGoal")) {
        RestartEffect(powerUpParticles, other.node->Position());
        // Switched off so that it is not taken twice. The time is granted only in NormalGoal, and
        // a miss forfeits it.
        other.node->SetActive(false);
        canAddTime = true;
        SignalsAudio::OnPlay("SFX_Action--collect");
    } else if (other.HasTag("NormalGoal")) {
        if (const Ref<Animator> net = other.node->GetInParents<Animator>()) {
            net->Play("Scored");
        }
        NormalGoalCorotuine();
    } else if (other.HasTag("Obstacle")) {
        RecolocateBall();
        if (other.node->Get<PenaltyKickWoodBreakAnimation>()) {
            OnHitWood(this);
        }
    }
}

void PenaltyKickBallMovementDrag::OnCollisionEnter(const Collision& collision) {
    if (sequence) {
        return;
    }
    if (collision.collider->HasTag("Player") && glm::length(body->Velocity()) > KNOCK_DOWN_SPEED) {
        player->SetPlay("Fall");
        SignalsMonsterAudio::OnPlay(MonsterAudio::damage);
    }
    // Only the speed along the normal counts, so rolling is silent: on a floor with normal (0, 1),
    // (5, -1) gives 1 and no sound, (5, -3) gives 3 and a bounce.
    if (std::abs(glm::dot(collision.relativeVelocity, collision.normal)) > AUDIBLE_IMPACT) {
        SignalsAudio::OnPlay("SFX_Action--bounce");
    }
}

void PenaltyKickBallMovementDrag::NormalGoalCorotuine() {
    if (!sequence) {
        // Resuming from a pause during the celebration now leaves the timer hidden, until
        // NormalGoal shows it.
        activateTimer = false;
        sequence = StartRoutine(NormalGoal());
    }
}

void PenaltyKickBallMovementDrag::RecolocateBall() {
    if (!sequence) {
        sequence = StartRoutine(NoGoal());
    }
}

Routine PenaltyKickBallMovementDrag::NormalGoal() {
    EndTurn();
    player->points->AddPoints();
    // The score rises by one and is tested for equality, so each row's threshold has to lie above
    // the one before. With 3 and 6, the third goal leads to the second row and the sixth out of
    // it.
    if (level + 1 < std::ssize(levelArray->penaltyKickLevels) &&
        player->points->currentScore == Row().pointsToNextDifficulty) {
        ++level;
        // The noted indices belong to the row just left.
        numbersSelected.clear();
    }
    if (canAddTime) {
        StartRoutine(AddTime());
    }

    RestartEffect(confettiParticles, node->Position());
    player->SetPlay(Random::Pick(celebrationNames));
    SignalsAudio::OnPlay("SFX_Football--goal");
    SignalsMonsterAudio::OnPlay(MonsterAudio::celebration);
    publicCelebration->SetBool("isCelebrating", true);
    // The flag stands for a frame so that the animator can see it, and is then lowered for the
    // next goal to raise again.
    co_await NextFrame();
    publicCelebration->SetBool("isCelebrating", false);
    co_await Seconds(timeBetweenRounds);

    // AddTime had the wait above to clear this flag. If it is still set, the ball stays hidden,
    // and BeginTurn below restarts the clock just for RunTimer to end the run.
    if (!_expiredTime) {
        PickLayout();
        ReturnBall();
    }
    activateTimer = true;
    timerGO->SetActive(true);
    BeginTurn();
}

Routine PenaltyKickBallMovementDrag::NoGoal() {
    EndTurn();
    canAddTime = false;
    RestartEffect(missParticles, node->Position());
    player->SetPlay("Angry");
    SignalsAudio::OnPlay("SFX_Action--pop");
    SignalsMonsterAudio::OnPlay(MonsterAudio::angry);
    if (_expiredTime) {
        EndRun();
        co_return;
    }
    co_await Seconds(timeToRecolocateBall);
    PlaceLayout();
    ReturnBall();
    BeginTurn();
}

Routine PenaltyKickBallMovementDrag::AddTime() {
    const float from = currentTime;
    // Capped at a full bar: with 25 of 30 seconds left, a bonus of 10 gives 30. EndTurn has
    // stopped the clock, so the countdown does not pull against the rise.
    const float to = std::min(from + powerUpTime, gameTimer);
    for (float elapsed = 0; elapsed < interpolationSpeed; elapsed += Time::Delta()) {
        currentTime = Lerp(from, to, elapsed / interpolationSpeed);
        co_await NextFrame();
    }
    canAddTime = false;
    currentTime = to;
    if (to > 0) {
        _expiredTime = false;
        SignalsAudio::OnPlay("SFX_Action--power-up");
    } else if (_expiredTime) {
        EndRun();
    }
}

void PenaltyKickBallMovementDrag::EndTurn() {
    _canCountToRespawn = false;
    canShot = false;
    _timeOn = false;
    StopAiming();
    body->Sleep();
    ballSprite->SetActive(false);
    ClearLayout();
}

void PenaltyKickBallMovementDrag::ReturnBall() {
    node->SetPosition(_initialPos);
    body->WakeUp();
    // Something that was leaving may have nudged it in its sleep.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    ballSprite->SetActive(true);
    player->SetPlay("PenaltisIdle");
}

void PenaltyKickBallMovementDrag::BeginTurn() {
    _canCountToRespawn = true;
    canShot = true;
    timeToRespawn = _initialTime;
    ChangeBounceMaterial();
    _timeOn = player->points->currentScore > 0;
}

void PenaltyKickBallMovementDrag::PickLayout() {
    if (!Row().levelPrefabs.empty()) {
        _index = PenaltyKickRules::PickLayout(static_cast<int>(Row().levelPrefabs.size()), numbersSelected);
    }
    PlaceLayout();
}

void PenaltyKickBallMovementDrag::PlaceLayout() {
    if (!Row().levelPrefabs.empty()) {
        instance = Row().levelPrefabs[_index].Instantiate();
    }
}

void PenaltyKickBallMovementDrag::ClearLayout() {
    // It lingers, so that the net is seen to bulge and the wood to break.
    if (const Ref<Node> layout = std::exchange(instance, {})) {
        for (const Ref<Animator>& prop : layout->GetAllInChildren<Animator>()) {
            prop->SetTrigger("Leave");
        }
        Destroy(layout, timeToClearLayout);
    }
    // Found by tag in the whole scene, so this has to happen before the next layout is placed, or
    // that one would lose its markers too.
    for (const Ref<Node>& marker : Scenes::FindAllWithTag("Checkpoint")) {
        Destroy(marker);
    }
}

}  // namespace zibbo
