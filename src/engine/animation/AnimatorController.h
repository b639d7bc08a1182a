#pragma once

#include "engine/animation/AnimationState.h"

namespace engine {

/// The states and transitions of a file under `assets/animations`; docs/animation.md describes the form.
class AnimatorController : public Asset {
public:
    static Shared<AnimatorController> LoadFile(const std::string& key);

    /// Null for an unknown state.
    const AnimationState* Find(const std::string& name) const;
    const std::map<std::string, AnimationState>& States() const { return states; }
    const std::string& FirstState() const { return firstState; }
    const std::vector<AnimationTransition>& Transitions() const { return transitions; }
    /// Everything that any of its states drives.
    const std::vector<Channel>& Channels() const { return channels; }

private:
    friend class ControllerReader;

    std::map<std::string, AnimationState> states;
    std::string firstState;
    std::vector<AnimationTransition> transitions;
    std::vector<Channel> channels;
};

}  // namespace engine
