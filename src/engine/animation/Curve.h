#pragma once

#include <vector>

#include "engine/content/Fields.h"

namespace engine {

/// A number that depends on another, level beyond its first and last keys. Content writes a constant, a list of values
/// spread over 0..1, or a list of keys: `[time, value]` joined by straight lines, or `[time, value, slope]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// In order of time.
    explicit Curve(std::vector<Key> sortedKeys) : keys(std::move(sortedKeys)) {}
    static Curve Constant(float value) { return Curve({Key{0, value}}); }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 when it has no keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    void Read(const Value& value, FieldReader& reader);
    Value Write() const;

private:
    std::vector<Key> keys;
};

}  // namespace engine
