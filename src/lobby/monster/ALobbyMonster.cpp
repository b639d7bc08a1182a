/*
 * Runs a monster's activities as a state machine driven by chance and taps. NextState draws an
 * activity, the chosen method sets `state` and starts a routine or picks a target, and the end of
 * the activity leads to the next draw. A stroll has no routine: Move walks towards `target` while
 * `state` allows it, and its caller must notice the arrival. NextState does nothing in the two
 * KINEMATIC states, so another state must be set before the drawing can resume.
 */
#include "lobby/monster/ALobbyMonster.h"

#include "engine/render/Camera.h"
#include "lobby/AnimationWait.h"

namespace zibbo {

namespace {

using enum MonsterLobbyState;

// Upper bounds on a draw from 0 to 99.
constexpr int MOVE_BELOW = 50;
// The bounds are cumulative and must keep rising: of 100 draws, 50 stroll, 30 emote, 15 idle and
// the remaining 5 nap.
constexpr int EMOTE_BELOW = 80;
constexpr int IDLE_BELOW = 95;
constexpr int EMOTE_WHEN_TOUCHED_BELOW = 75;

constexpr int SHORTEST_PAUSE = 3;
constexpr int LONGEST_PAUSE = 14;
constexpr int MOST_EMOTES = 3;
constexpr float HALF_TURN = 180;
constexpr std::array EMOTES{&ALobbyMonster::Surprise, &ALobbyMonster::Fear,    &ALobbyMonster::Sadness,
                            &ALobbyMonster::Laugh,    &ALobbyMonster::Disgust, &ALobbyMonster::Angry};

// Surprise has no entry, nor have Fall, OnFloor and StandUp, so Emote plays those without a voice.
const std::map<std::string_view, MonsterAudio> CUES{
    {"Fear", MonsterAudio::fear},       {"Sadness", MonsterAudio::sadness}, {"Laugh", MonsterAudio::laugh},
    {"Disgust", MonsterAudio::disgust}, {"Angry", MonsterAudio::angry},     {"Talk_01", MonsterAudio::talk_01},
    {"Talk_02", MonsterAudio::talk_02}, {"Talk_03", MonsterAudio::talk_03}, {"Kick_01", MonsterAudio::kick_01},
    {"Kick_02", MonsterAudio::kick_02}, {"Kick_03", MonsterAudio::kick_03}, {"Celebration", MonsterAudio::celebration},
};

int DrawPercent() {
    return Random::Range(0, 100);
}

float DrawPause() {
    // The upper end of an integer range is left out, so the + 1 is what makes a pause of 14
    // seconds possible.
    return static_cast<float>(Random::Range(SHORTEST_PAUSE, LONGEST_PAUSE + 1));
}

}  // namespace

Rect ALobbyMonster::WalkingArea(const Node& rectLimit) {
    const Ref<Camera> camera = Camera::Main();
    return Rect::FromMinMax(camera->ViewportToWorld(rectLimit.Rect().AnchorMin()),
                            camera->ViewportToWorld(rectLimit.Rect().AnchorMax()));
}

bool ALobbyMonster::canTouch() const {
    return state == IDLE || state == MOVE || state == REST;
}

void ALobbyMonster::NextState() {
    if (state == KINEMATIC || state == KINEMATIC_MOVE) {
        return;
    }
    const int draw = DrawPercent();
    if (draw < MOVE_BELOW) {
        ToMoveState();
    } else if (draw < EMOTE_BELOW) {
        ToAnimSecuenceState();
    } else if (draw < IDLE_BELOW) {
        ToIdleState();
    } else {
        ToRestState();
    }
}

void ALobbyMonster::ToIdleState() {
    state = IDLE;
    anim->Play(WALK);
    DaelayCallback(DrawPause(), [this] {
        // The state may have changed during the pause without this routine being stopped; its late
        // end must then start nothing.
        if (state == IDLE) {
            NextState();
        }
    });
}

void ALobbyMonster::ToMoveState() {
    state = MOVE;
    anim->Play(WALK);
    GenerateTargetPosition();
}

void ALobbyMonster::ToRestState() {
    state = REST;
    FallAnStandUp(DrawPause());
}

void ALobbyMonster::ToAnimSecuenceState() {
    state = ANIM_SECUENCE;
    AnimSecuence([this] {
        if (state == ANIM_SECUENCE) {
            // First, since the next activity may show a bubble of its own.
            ShowBubbles("");
            NextState();
        }
    });
}

void ALobbyMonster::OnTouch() {
    if (!canTouch()) {
        return;
    }
    // Ends a pending pause or nap, which could otherwise call NextState in the middle of the
    // reaction.
    StopAllRoutines();
    SignalsMonsterAudio::OnPlay(MonsterAudio::selection);
    // TOCHED makes canTouch false, so a second tap cannot restart the standing up. The exchange
    // hands back the earlier state, which tells whether the monster was napping.
    if (std::exchange(state, TOCHED) == REST) {
        OnTouchStandUp([this] {
            ShowBubbles("");
            ToIdleState();
        });
    } else if (DrawPercent() < EMOTE_WHEN_TOUCHED_BELOW) {
        ToAnimSecuenceState();
    } else {
        ToRestState();
    }
}

void ALobbyMonster::Rotate(float angle) {
    isTurned = !isTurned;
    const Vec3 pivot = Origen();
    Vec3 angles = node->LocalEulerAngles();
    angles.y = Repeat(angles.y + angle, 2 * HALF_TURN);
    node->SetLocalEulerAngles(angles);
    // Turning swings `origen` around the node's own position, so the node moves by the difference.
    // If `origen` was at x 2 and the turn took it to x -2, the node moves by 4 and the monster
    // turns on the spot.
    node->Move(pivot - Origen());
}

void ALobbyMonster::Face(bool left) {
    if (left != isTurned) {
        Rotate(HALF_TURN);
    }
}

RoutineHandle ALobbyMonster::DaelayCallback(float time, std::function<void()> callback) {
    return StartRoutine(Then(Pause(time), std::move(callback)));
}

RoutineHandle ALobbyMonster::FallAnStandUp(float delay) {
    return StartRoutine(Nap(delay));
}

RoutineHandle ALobbyMonster::AnimSecuence(std::function<void()> onEnd) {
    return StartRoutine(Then(EmoteSequence(), std::move(onEnd)));
}

RoutineHandle ALobbyMonster::OnTouchStandUp(std::function<void()> onEnd) {
    return StartRoutine(Then(StandUp(1), std::move(onEnd)));
}

Routine ALobbyMonster::Pause(float time) {
    co_await Seconds(time);
}

Routine ALobbyMonster::Nap(float delay) {
    co_await Fall(1);
    // Zero asks for no playing time here; the pause on the next line decides how long the monster
    // lies.
    co_await OnFloor(0);
    co_await Seconds(delay);
    co_await StandUp(1);
    ShowBubbles("");
    NextState();
}

Routine ALobbyMonster::EmoteSequence() {
    for (int left = Random::Range(1, MOST_EMOTES + 1); left > 0; --left) {
        co_await std::invoke(Random::Pick(EMOTES), this, 1.0F);
        anim->Play(WALK);
    }
}

// The name is taken by value because the coroutine still needs it after its waits, when the
// caller's string may be gone.
Routine ALobbyMonster::Emote(std::string name, float time) {
    // The same emote may come twice running, and must then start again.
    anim->IsPlaying(name) ? anim->PlayFrom(name, 0) : anim->Play(name);
    ShowBubbles(name);
    if (const auto cue = CUES.find(name); cue != CUES.end()) {
        SignalsMonsterAudio::OnPlay(cue->second);
    }
    co_await CheckAnimationCompleted(anim, name, time);
}

bool ALobbyMonster::Move() {
    if (state != MOVE && state != KINEMATIC_MOVE) {
        // Without this the body would keep the velocity of its last step and slide on after the
        // walk.
        rBody->SetVelocity({0, 0});
        anim->SetFloat("speed", 0);
        return false;
    }
    Steer();
    return true;
}

void ALobbyMonster::Steer() {
    anim->Play(WALK);
    const Vec3 direction = Normalized(Vec3(target, 0) - Origen());
    // Vertical movement is scaled down. With the default of 0.5, a direction of (0.6, 0.8) becomes
    // (0.6, 0.4), whose length of about 0.72 also slows the walking animation.
    const Vec2 pace(direction.x, direction.y * speedYPercent);
    rBody->SetVelocity(pace * speed * Time::Delta());
    anim->SetFloat("speed", glm::length(pace));
}

Vec2 ALobbyMonster::RandomPoint() const {
    return {Random::Range(limits.x, limits.Max().x), Random::Range(limits.y, limits.Max().y)};
}

void ALobbyMonster::GenerateTargetPosition() {
    target = RandomPoint();
    // A target straight above or below leaves the monster facing as it was.
    if (target.x != Origen().x) {
        Face(target.x < Origen().x);
    }
}

}  // namespace zibbo
