#pragma once

// x right, y up, z forward (left-handed). Angles are degrees; positive yaw turns right.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gravlin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< identity by default; constructed as (w, x, y, z)
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kKphPerMps = 3.6f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// -1 below zero, else +1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// These three hold `t` to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two ends, held to 0..1; 0 when the ends are equal.
constexpr float Progress(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// An S-curve over 0..1.
constexpr float Smooth(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
/// Moves by at most `maxStep` and never overshoots.
inline float Approach(float value, float target, float maxStep) {
    return std::abs(target - value) <= maxStep ? target : value + Sign(target - value) * maxStep;
}
Vec3 Approach(Vec3 value, Vec3 target, float maxStep);
/// Follows `target` like a critically damped spring that arrives in about `smoothTime`.
float SpringToward(float value, float target, float& velocity, float smoothTime, float dt);
Vec3 SpringToward(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime, float dt);

/// Wraps into 0..period, also from below zero.
inline float Wrap(float value, float period) {
    return Clamp(value - std::floor(value / period) * period, 0, period);
}
/// The short way round from one angle to another, -180..180.
float AngleDifference(float from, float to);

/// These two saturate at the ends of int and give 0 for not-a-number. Halves round to the even neighbour.
int FloorToInt(double value);
int RoundToInt(double value);

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float LengthSquared(Vec2 v) {
    return glm::dot(v, v);
}
inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
float AngleBetween(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The yaw that faces along `direction`, -180..180.
inline float Heading(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(Quat q) {
    return std::isfinite(q.w) && IsFinite(Vec3{q.x, q.y, q.z});
}

Quat AxisRotation(Vec3 axis, float degrees);
inline Quat Yaw(float degrees) {
    return AxisRotation(kUp, degrees);
}
/// Turns about z, then x, then y.
Quat FromEuler(float x, float y, float z);
inline Quat FromEuler(Vec3 angles) {
    return FromEuler(angles.x, angles.y, angles.z);
}
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// Turns z onto `forward`; identity for a zero vector.
Quat Facing(Vec3 forward, Vec3 up = kUp);
Quat RotationBetween(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// Takes the short way and holds `t` to 0..1.
Quat Slerp(Quat from, Quat to, float t);
float AngleBetween(Quat a, Quat b);

Mat4 ComposeMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4{point, 1};
}

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box; it starts empty.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return IsEmpty() ? Vec3{} : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, min), max); }
    bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace gravlin
