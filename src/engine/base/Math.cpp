/*
 * Holds the larger functions for numbers, angles, vectors, rectangles and maps of the plane. The
 * float and vector forms of a function share one template, so they behave alike. Degenerate input,
 * such as a zero vector, a zero length or a map that flattens the plane, gets a defined result
 * instead of a division by zero.
 */
#include "engine/base/Math.h"

namespace engine {
namespace {

template <class Vector>
Vector StepTowards(Vector from, Vector to, float step) {
    const float distance = glm::distance(from, to);
    // Returns `to` itself once the step reaches it, so callers can compare for equality. From 0 to
    // 10 by 3 goes 3/10 of the way; the test for 0 protects the division when the step is
    // negative.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
    constexpr float TINY = 1e-5F;
    const float length = glm::length(vector);
    return length > TINY ? vector / length : Vector(0);
}

/// With d the distance left, a critically damped spring has d(t) = (d + (v + w d) t) e^(-w t).
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float delta) {
    // Keeps omega finite when `smoothTime` is 0.
    constexpr float SHORTEST_TIME = 1e-4F;
    const float omega = 2 / std::max(smoothTime, SHORTEST_TIME);
    const float decay = std::exp(-omega * delta);
    // The (v + w d) t of the formula. It has to use the old velocity, so it is worked out before
    // the next line replaces it with the formula's derivative.
    const T push = (velocity + omega * (from - to)) * delta;
    velocity = (velocity - omega * push) * decay;
    return to + (from - to + push) * decay;
}

}  // namespace

bool Approximately(float a, float b) {
    constexpr float TOLERANCE = 1e-6F;
    // The tolerance grows with the larger number: around 1000 a difference of 0.001 passes. The
    // last term keeps it above zero when both are 0.
    return std::abs(a - b) <= TOLERANCE * std::max({std::abs(a), std::abs(b), TOLERANCE});
}

float SmoothStep(float from, float to, float t) {
    return Lerp(from, to, glm::smoothstep(0.0F, 1.0F, t));
}

float MoveTowards(float from, float to, float step) {
    return StepTowards(from, to, step);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return StepTowards(from, to, step);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    return StepTowards(from, to, step);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta) {
    return Damp(from, to, velocity, smoothTime, delta);
}
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float delta) {
    return Damp(from, to, velocity, smoothTime, delta);
}

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap as well: -30 in 360 is -30 + 360 = 330. The clamp catches
    // results that rounding puts just outside.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}
float PingPong(float value, float length) {
    // With length 3, the value 4 is 1 past the turn and gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}
float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, which becomes -20. Half a turn
    // stays at 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}
float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}
Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}
Vec2 Rotated(Vec2 vector, float degrees) {
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}
float AngleOf(Vec2 vector) {
    return Degrees(std::atan2(vector.y, vector.x));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer max keeps the size from going negative when the rectangles lie apart.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const {
    // An empty rectangle counts too, so a default one stretches the result to the origin.
    return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Rect Affine::Apply(const Rect& area) const {
    // Turned by 90 degrees, a 4 by 2 area gets (0, 4) from one axis and (2, 0) from the other,
    // which makes a box of 2 by 4.
    return Rect::FromCenter(Apply(area.Center()), glm::abs(x * area.width) + glm::abs(y * area.height));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // Turns away zero, but also infinity, NaN and numbers so small that dividing by them could
    // overflow.
    if (!std::isnormal(determinant)) {
        return Scaling({0, 0});
    }
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverted axes, so it comes after them; it makes the inverse send the old origin
    // back to (0, 0).
    inverse.origin = -inverse.ApplyVector(origin);
    return inverse;
}

}  // namespace engine
