#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Value.h"

// What curves, gradients and tracks share: keys with a `time`, in order.

namespace engine {

template <class Key>
struct KeyPair {
    const Key& from;
    const Key& to;
    float fraction;
};

/// Beyond either end, both keys are the one at that end. There must be a key.
template <class Key>
KeyPair<Key> KeysAround(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? *next : *(next - 1);
    const Key& to = next == keys.end() ? keys.back() : *next;
    return {from, to, InverseLerp(from.time, to.time, time)};
}

/// The time of one of `count` keys spread evenly over 0..1.
inline float SpreadTime(std::size_t index, std::size_t count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

struct TimedValue {
    float time;
    Value value;
};

/// Reads one value, a list spread over 0..1, or a map from time to value. Gives at least one key, or fails.
std::vector<TimedValue> ReadKeyframes(const Value& written);

}  // namespace engine
