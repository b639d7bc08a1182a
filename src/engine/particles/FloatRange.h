#pragma once

#include "engine/Engine.h"

namespace engine {

/// A number drawn by chance. Content writes `[min, max]`, or one number.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Draw() const { return Random::Range(min, max); }

    void Read(const Value& value, FieldReader& reader) {
        const Vec2 limits = value.IsNumber() ? Vec2(value.AsFloat()) : reader.Read<Vec2>(value);
        *this = {limits.x, limits.y};
    }
    Value Write() const { return Value::List({min, max}); }
};

}  // namespace engine
