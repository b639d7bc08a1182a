/*
 * Steps every listed animator once in each animation phase: transitions first, then time, pose and
 * events. Entering a state keeps the values last shown, so that the new state can fade in from
 * them. The current state is a pointer into the controller, so both are replaced together.
 */
#include "engine/animation/Animator.h"

namespace engine {
namespace {

std::vector<Ref<Animator>> running;

void AdvanceAll() {
    // An animation may show or hide other animators.
    for (const Ref<Animator>& animator : std::vector(running)) {
        // An animator earlier in the pass may have disabled this one or left its entry empty, so
        // it is checked when its turn comes.
        if (animator && animator->IsActiveAndEnabled()) {
            animator->Guarded(
                [&] { animator->Advance(animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
        }
    }
}

const FrameHook hook(FramePhase::Animation, &AdvanceAll);

}  // namespace

COMPONENT(Animator)
ACTION(Animator, Play)
ACTION(Animator, SetTrigger)

void Animator::OnEnable() {
    running.emplace_back(this);
    if (!current) {
        EnterFirstState();
    }
}

void Animator::OnDisable() {
    std::erase_if(running, [this](const Ref<Animator>& other) { return !other || other.Get() == this; });
    // Disabling only the component keeps its state, and it carries on when enabled again. Hiding
    // the node forgets the state, so OnEnable enters the first one.
    if (!node->IsActive()) {
        current = nullptr;
        parameters.clear();
        shown.clear();
    }
}

void Animator::Play(const std::string& name) {
    if (HasState(name)) {
        CrossFade(name, controller->Find(name)->fade);
    }
}

void Animator::PlayFrom(const std::string& name, float startTime) {
    if (HasState(name)) {
        const AnimationState& state = *controller->Find(name);
        Enter(state, startTime, state.fade);
    }
}

void Animator::CrossFade(const std::string& name, float seconds) {
    if (HasState(name) && !IsPlaying(name)) {
        Enter(*controller->Find(name), 0, seconds);
    }
}

void Animator::Rebind() {
    SetController(controller);
}

void Animator::SetController(Shared<AnimatorController> replacement) {
    // The pose must be released with the channels it was shown with, before the old controller
    // goes.
    if (controller) {
        pose.Release(*node, controller->Channels());
    }
    controller = std::move(replacement);
    current = nullptr;
    parameters.clear();
    shown.clear();
    EnterFirstState();
}

float Animator::GetFloat(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::EnterFirstState() {
    if (controller) {
        PlayFrom(start.empty() ? controller->FirstState() : start, 0);
    }
}

void Animator::Enter(const AnimationState& state, float startTime, float fadeSeconds) {
    current = &state;
    time = startTime;
    // These are the values on show, fade included, so a change in mid-fade goes on from there
    // without a jump. With nothing shown yet there is nothing to fade from, and the state starts
    // at full weight.
    fadingFrom = shown;
    fadeLength = shown.empty() ? 0 : fadeSeconds;
    fadeElapsed = 0;
}

void Animator::Advance(float seconds) {
    if (!current) {
        return;
    }
    FollowTransitions();
    // An event may swap the controller that owns the state.
    const Shared<AnimatorController> owner = controller;
    // Taken after the transitions and kept for the events, since an event's action may make
    // another state current.
    const AnimationState& state = *current;
    const float before = time;
    const float step = seconds * speed;
    // Time counts passes, not seconds: 0.1 seconds at speed 1 add 0.05 to a state that lasts 2
    // seconds. The fade below counts plain seconds, whatever the speed.
    time += step / state.LengthAt(GetFloat(state.blend));
    // A fade would never end while time stands still.
    fadeElapsed = step == 0 ? fadeLength : fadeElapsed + seconds;
    ShowPose();
    RaiseEvents(state, before, time);
}

void Animator::FollowTransitions() {
    // The first transition that allows it wins, so their order matters. At most one is followed
    // per step, and its trigger is used up.
    for (const AnimationTransition& transition : controller->Transitions()) {
        if (Allows(transition)) {
            parameters.erase(transition.trigger);
            PlayFrom(transition.to, 0);
            return;
        }
    }
    if (time >= 1 && !current->next.empty()) {
        PlayFrom(current->next, 0);
    }
}

bool Animator::Allows(const AnimationTransition& transition) const {
    using std::ranges::all_of;
    // With no source states listed, a transition without a trigger may not lead to the state
    // already playing, or it would restart it on every step. One with a trigger may.
    const bool leavesHere = transition.from.empty() ? !transition.trigger.empty() || !IsPlaying(transition.to)
                                                    : std::ranges::count(transition.from, current->name) > 0;
    return leavesHere && time >= transition.after && (transition.trigger.empty() || GetBool(transition.trigger)) &&
           all_of(transition.when, [this](const auto& flag) { return GetBool(flag.first) == flag.second; }) &&
           all_of(transition.above, [this](const auto& limit) { return GetFloat(limit.first) > limit.second; }) &&
           all_of(transition.below, [this](const auto& limit) { return GetFloat(limit.first) < limit.second; });
}

void Animator::ShowPose() {
    const std::vector<Channel>& channels = controller->Channels();
    // Starting from neutral values brings channels that this state does not drive back to rest.
    shown = pose.Neutral(*node, channels);
    current->Sample(time, GetFloat(current->blend), channels, shown);
    if (fadeElapsed < fadeLength) {
        const float weight = Eased(Ease::Out, fadeElapsed / fadeLength);
        for (std::size_t i = 0; i < channels.size(); ++i) {
            shown[i] = channels[i].Mix(fadingFrom[i], shown[i], weight);
        }
    }
    pose.Show(channels, shown);
}

void Animator::RaiseEvents(const AnimationState& state, float from, float to) {
    for (const auto& [moment, method] : state.events) {
        // For a loop, this is the first occurrence at or after the start of the step. An event at
        // 0.25 with a step from 1.9 gives 0.25 + ceil(1.65) = 2.25.
        const float due = state.loop ? moment + std::ceil(from - moment) : moment;
        // The end of the step is left out, so an event exactly there waits for the next step and
        // is not raised twice.
        if (due < from || due >= to) {
            continue;
        }
        for (const Ref<Component>& component : node->GetAll<Component>()) {
            if (const Action* action = component ? Classes::FindAction(method, *component) : nullptr) {
                action->call(*component, {});
            }
        }
    }
}

}  // namespace engine
