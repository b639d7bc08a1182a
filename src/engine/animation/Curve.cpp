/*
 * Builds, evaluates and stores piecewise cubic curves. Read turns a number or a list into keys
 * with a slope on either side, Evaluate blends the two keys around a time, and Write puts out four
 * numbers a key, a form that Read takes back. Evaluate needs the keys in order of time, which Read
 * enforces and the constructor leaves to its caller.
 */
#include "engine/animation/Curve.h"

#include "engine/animation/Keyframes.h"

namespace engine {
namespace {

// Two keys at the same time make a jump; they get slope 0 instead of a division by zero.
float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

// The slopes stay 0, so the curve leaves the first key and reaches the second level.
Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const auto [from, to, t] = KeysAround(keys, time);
    // The cubic that meets both keys at their slopes.
    const float span = to.time - from.time;
    // Beyond either end both keys are the same one, so span is 0 and its value remains. For
    // Linear(0, 0, 1, 1) at 0.25, bend is 0.09375 and the smooth part 0.15625, which add up to
    // 0.25.
    const float bend = t * (1 - t) * (from.outSlope * (1 - t) - to.inSlope * t) * span;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend;
}

void Curve::Read(const Value& value, FieldReader& reader) {
    if (value.IsNumber()) {
        *this = Constant(value.AsFloat());
        return;
    }
    keys.clear();
    // Starts true so that the first key does not reach for a key before it.
    bool previousHasSlope = true;
    for (const Value& item : value.Items()) {
        const std::vector<float> numbers = item.IsNumber()
                                               ? std::vector{SpreadTime(keys.size(), value.Size()), item.AsFloat()}
                                               : reader.Read<std::vector<float>>(item);
        if (numbers.size() < 2 || numbers.size() > 4 || (!keys.empty() && numbers[0] < keys.back().time)) {
            item.Fail("expected [time, value] or [time, value, slope], in order of time");
        }
        Key key{numbers[0], numbers[1]};
        const float straight = keys.empty() ? 0 : SlopeBetween(keys.back(), key);
        const bool hasSlope = numbers.size() > 2;
        key.inSlope = hasSlope ? numbers[2] : straight;
        key.outSlope = hasSlope ? numbers.back() : straight;
        // A key without a slope learns its outgoing one only from the next key. In [[0, 0], [1,
        // 2], [3, 2]] the middle key arrives with slope 2 and, once the third is read, leaves with
        // 0.
        if (!std::exchange(previousHasSlope, hasSlope)) {
            keys.back().outSlope = straight;
        }
        keys.push_back(key);
    }
}

Value Curve::Write() const {
    Value list = Value::List();
    for (const Key& key : keys) {
        list.Push(Value::List({key.time, key.value, key.inSlope, key.outSlope}));
    }
    return list;
}

}  // namespace engine
