#pragma once

#include "engine/animation/Channel.h"
#include "engine/animation/Ease.h"

namespace engine {

/// The keys of one channel, over a normalised time of 0 to 1.
struct AnimationTrack {
    struct Key {
        float time = 0;
        float value = 0;
        /// How the value arrives here.
        Ease ease = Ease::Smooth;
    };

    float Evaluate(float time) const;

    std::size_t channel = 0;
    std::vector<Key> keys;
};

/// A named clip, or a blend of clips that a parameter chooses between.
struct AnimationState {
    struct BlendStop {
        /// The parameter's value at which this clip plays alone.
        float time;
        const AnimationState* clip;
    };

    /// Overwrites the values of the channels that it drives.
    void Sample(float time, float blendValue, const std::vector<Channel>& channels, std::vector<float>& values) const;
    float LengthAt(float blendValue) const;

    std::string name;
    float length = 1;
    bool loop = false;
    /// Seconds of cross-fade into it.
    float fade = 0;
    /// The state that follows its first pass.
    std::string next;
    /// The parameter of a blend.
    std::string blend;
    /// The actions to call on the animator's node, by normalised time.
    std::map<float, std::string> events;
    FIELDS(length, loop, fade, next, blend, events)

    std::vector<AnimationTrack> tracks;
    std::vector<BlendStop> stops;
};

/// Leaves one of the states `from` (any, when empty) once all of its conditions hold.
struct AnimationTransition {
    std::vector<std::string> from;
    std::string to;
    std::string trigger;
    std::map<std::string, bool> when;
    std::map<std::string, float> above;
    std::map<std::string, float> below;
    /// In normalised time.
    float after = 0;
    FIELDS(from, to, trigger, when, above, below, after)
};

}  // namespace engine
