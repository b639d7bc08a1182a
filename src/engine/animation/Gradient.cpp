/*
 * Keeps colours by time: ReadKeyframes supplies the times in order and at least one key, which
 * Evaluate needs to find the two colours that it mixes.
 */
#include "engine/animation/Gradient.h"

#include <fmt/format.h>

#include "engine/animation/Keyframes.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
    const auto [from, to, fraction] = KeysAround(keys, time);
    return Lerp(from.color, to.color, fraction);
}

void Gradient::Read(const Value& value, FieldReader& reader) {
    std::vector<Key> read;
    for (const auto& [time, color] : ReadKeyframes(value)) {
        read.push_back({time, reader.Read<Color>(color)});
    }
    // Replaced only after every colour was read, so a throw on the way leaves the old keys.
    keys = std::move(read);
}

Value Gradient::Write() const {
    Value map = Value::Map();
    for (const Key& key : keys) {
        map.Set(fmt::format("{}", key.time), key.color.ToHex());
    }
    return map;
}

}  // namespace engine
