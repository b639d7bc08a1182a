#pragma once

#include "engine/animation/AnimatorController.h"

namespace engine {

/// Fills a controller from its file and those that it includes, or throws ContentError.
class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& target) : controller(target) {}

    void Read(const std::string& key);

private:
    struct File {
        std::vector<std::string> include;
        std::string start;
        std::optional<float> fade;
        std::map<std::string, std::string> targets;
        Value states;
        Value transitions;
        FIELDS(include, start, fade, targets, states, transitions)
    };

    void ReadFile(const std::string& key);
    void ReadState(const std::string& name, const Value& written);
    void ReadTrack(AnimationState& state, const std::string& name, const Value& written, Ease ease);
    /// Replaces the state's track of that channel, if it has one.
    AnimationTrack& StartTrack(AnimationState& state, const std::string& path, Channel::Property property);
    const AnimationState& Known(const Value& name) const;

    AnimatorController& controller;
    float fade = 0;
    std::map<std::string, std::string> targets;
    std::vector<std::string> filesRead;
    /// Names of states that may be written further down.
    std::vector<Value> mentioned;
};

}  // namespace engine
