/*
 * Turns the three ways of writing keyframes into one list of timed values, whose order and
 * presence are checked once at the end for all of them.
 */
#include "engine/animation/Keyframes.h"

namespace engine {

std::vector<TimedValue> ReadKeyframes(const Value& written) {
    std::vector<TimedValue> keys;
    if (written.IsList()) {
        for (const Value& item : written.Items()) {
            // The size before the push is the item's index: three items land at 0, 0.5 and 1.
            keys.push_back({SpreadTime(keys.size(), written.Size()), item});
        }
    } else if (written.IsMap()) {
        for (const auto& [name, item] : written.Members()) {
            Value time = Value::Scalar(name);
            time.TakePlaceOf(item);
            keys.push_back({time.AsFloat(), item});
        }
    } else {
        keys.push_back({0, written});
    }
    // Equal times pass; an empty list or map fails here.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &TimedValue::time)) {
        written.Fail("expected keys in order of time");
    }
    return keys;
}

}  // namespace engine
