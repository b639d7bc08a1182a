#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"

namespace engine {

/// Plays a controller's states on the nodes below it, between the frame and the late frame. It starts again whenever
/// its node is shown. Unknown states and parameters are harmless.
class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;

    /// Fades to the state, which is current at once. Does nothing when it is current already.
    void Play(const std::string& name);
    /// Always starts the state, at that normalised time.
    void PlayFrom(const std::string& name, float startTime);
    void CrossFade(const std::string& name, float seconds);
    /// Back to the rest pose and the first state, with all parameters cleared.
    void Rebind();

    bool HasState(const std::string& name) const { return controller && controller->Find(name); }
    bool IsPlaying(std::string_view name) const { return current && current->name == name; }
    /// Empty when nothing plays.
    std::string CurrentState() const { return current ? current->name : ""; }
    /// 1 after one pass through the state. It keeps growing, whether the state loops or not.
    float NormalizedTime() const { return time; }
    /// In seconds; 0 for an unknown state.
    float Length(const std::string& name) const { return HasState(name) ? controller->Find(name)->length : 0; }

    void SetFloat(const std::string& name, float value) { parameters[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    /// Stays set until a transition takes it.
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    void ResetTrigger(const std::string& name) { SetBool(name, false); }

    const Shared<AnimatorController>& GetController() const { return controller; }
    void SetController(Shared<AnimatorController> replacement);

    /// Moves time on and poses the nodes. The engine calls this every frame.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter(const AnimationState& state, float startTime, float fadeSeconds);
    void EnterFirstState();
    void FollowTransitions();
    bool Allows(const AnimationTransition& transition) const;
    void ShowPose();
    void RaiseEvents(const AnimationState& state, float from, float to);

    Shared<AnimatorController> controller;
    /// Replaces the controller's first state.
    std::string start;
    /// A field, so that a copy made in mid-motion knows its rest pose.
    Pose pose;
    FIELDS(controller, start, speed, unscaledTime, pose)

    std::map<std::string, float> parameters;
    const AnimationState* current = nullptr;
    float time = 0;
    float fadeLength = 0;
    float fadeElapsed = 0;
    std::vector<float> shown;
    std::vector<float> fadingFrom;
};

}  // namespace engine
