/*
 * Computes what a state's tracks and blended clips give at a moment, in a list with one value per
 * channel. The caller fills that list beforehand, and channels that nothing here drives keep what
 * it put there.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/Keyframes.h"

namespace engine {

float AnimationTrack::Evaluate(float time) const {
    const auto [from, to, fraction] = KeysAround(keys, time);
    return glm::mix(from.value, to.value, Eased(to.ease, fraction));
}

void AnimationState::Sample(float time, float blendValue, const std::vector<Channel>& channels,
                            std::vector<float>& values) const {
    if (!stops.empty()) {
        const auto [low, high, weight] = KeysAround(stops, blendValue);
        // Both clips start from the same values, so a channel that only one of them drives mixes
        // with the caller's value.
        std::vector<float> other = values;
        low.clip->Sample(time, 0, channels, values);
        high.clip->Sample(time, 0, channels, other);
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = channels[i].Mix(values[i], other[i], weight);
        }
    }
    // The state's own tracks come last and override the blend. When looping, a time of 2.25 is
    // sampled at 0.25.
    const float moment = loop ? Repeat(time, 1) : time;
    for (const AnimationTrack& track : tracks) {
        values[track.channel] = track.Evaluate(moment);
    }
}

float AnimationState::LengthAt(float blendValue) const {
    if (stops.empty()) {
        return length;
    }
    const auto [low, high, weight] = KeysAround(stops, blendValue);
    return Lerp(low.clip->length, high.clip->length, weight);
}

}  // namespace engine
