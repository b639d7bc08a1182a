#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace engine {

/// Both start at zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * PI / 180;
}
constexpr float Degrees(float radians) {
    return radians * 180 / PI;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}
/// Unlike `std::clamp`, it accepts limits in the wrong order.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : std::min(value, high);
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value < 0 ? -1 : 1;
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
bool Approximately(float a, float b);

/// `t` is clamped to 0..1; `glm::mix` is the form that overshoots.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);

/// Never overshoots.
float MoveTowards(float from, float to, float step);
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
/// A critically damped spring that arrives in about `smoothTime`; the caller keeps `velocity` between frames.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float delta);

/// Wraps into 0..length, also from below.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Zero stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 Rotated(Vec2 vector, float degrees);
/// Degrees counter-clockwise from the right.
float AngleOf(Vec2 vector);

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromMinMax(center - size / 2.0F, center + size / 2.0F); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.0F; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    /// Empty when they do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    static Affine Translation(Vec2 offset) { return {.origin = offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}}; }
    static Affine Rotation(float degrees) { return {Rotated({1, 0}, degrees), Rotated({0, 1}, degrees)}; }

    Vec2 Apply(Vec2 point) const { return origin + ApplyVector(point); }
    Vec2 ApplyVector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    /// The upright box around the mapped rectangle.
    Rect Apply(const Rect& area) const;
    /// Negative when it mirrors.
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A map that flattens the plane has no inverse; this then sends every point to the origin.
    Affine Inverse() const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {ApplyVector(inner.x), ApplyVector(inner.y), Apply(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
