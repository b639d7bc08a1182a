#pragma once

#include "core/signals/SignalsMonsterAudio.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace zibbo {

enum class MonsterLobbyState { IDLE, MOVE, TALK, TOCHED, REST, ANIM_SECUENCE, KINEMATIC, KINEMATIC_MOVE };

/// A monster's life in a lobby: by chance it strolls, stands, naps or shows its feelings, and it answers to a tap.
class ALobbyMonster : public Component {
public:
    /// The part of the world that the main camera shows between a rectangle's anchors.
    static Rect WalkingArea(const Node& rectLimit);

    /// True while it is turned by half a turn, which is while it walks to the *left*.
    bool toRight() const { return isTurned; }
    bool canTouch() const;
    MonsterLobbyState State() const { return state; }
    Vec3 Origen() const { return origen->Position(); }

    /// Draws the next activity, unless somebody else is directing the monster.
    void NextState();
    virtual void ToIdleState();
    virtual void ToMoveState();
    void ToRestState();
    void ToAnimSecuenceState();
    void OnTouch();
    /// About the vertical axis through `origen`.
    void Rotate(float angle);

    RoutineHandle DaelayCallback(float time, std::function<void()> callback);
    RoutineHandle FallAnStandUp(float delay);
    RoutineHandle AnimSecuence(std::function<void()> onEnd);
    RoutineHandle OnTouchStandUp(std::function<void()> onEnd);

    /// Each lasts up to the normalised time.
    Routine Surprise(float time) { return Emote("Surprise", time); }
    Routine Fear(float time) { return Emote("Fear", time); }
    Routine Sadness(float time) { return Emote("Sadness", time); }
    Routine Laugh(float time) { return Emote("Laugh", time); }
    Routine Disgust(float time) { return Emote("Disgust", time); }
    Routine Angry(float time) { return Emote("Angry", time); }
    Routine Fall(float time) { return Emote("Fall", time); }
    Routine OnFloor(float time) { return Emote("OnFloor", time); }
    Routine StandUp(float time) { return Emote("StandUp", time); }

protected:
    static constexpr auto WALK = "IdleWalkRun";

    void OnCreate() override { rBody = node->Get<Rigidbody>(); }
    virtual void ShowBubbles(std::string_view name) = 0;

    /// Plays the animation with its bubble and its voice cue, and waits for the normalised time.
    Routine Emote(std::string name, float time);
    /// Walks towards `target` or stands still, as the state has it, and says which.
    bool Move();
    void Steer();
    float DistanceToTarget() const { return glm::distance(Vec2(Origen()), target); }
    Vec2 RandomPoint() const;
    void Face(bool left);

    /// A step's length times this is the speed in units a second.
    float speed = 70;
    Ref<Animator> anim;
    float speedYPercent = 0.5F;
    Ref<Node> origen;
    MonsterLobbyState state = MonsterLobbyState::IDLE;
    FIELDS(speed, anim, speedYPercent, origen, state)

    Rect limits;
    Vec2 target{0};
    Ref<Rigidbody> rBody;

private:
    void GenerateTargetPosition();
    Routine Nap(float delay);
    Routine EmoteSequence();
    static Routine Pause(float time);

    bool isTurned = false;
};

}  // namespace zibbo
