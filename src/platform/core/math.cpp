/*
 * Handles the directions, rotations, springs and boxes of a left-handed world measured in degrees.
 * Directional code leans on Normalized, which gives zero for a vector too short to point anywhere,
 * so callers test for zero instead of dividing by a tiny length. Rotations come from an axis and
 * angle or from three perpendicular axes. No function keeps state between calls; a spring's
 * velocity belongs to the caller.
 */
#include "platform/core/math.h"

#include <climits>

namespace gravlin {
namespace {

constexpr float kShortestDirection = 1e-5f;

// Solves the damped spring exactly over the step, so a large dt decays toward the target and does
// not blow up. The caller must pass the same velocity back on the next call.
template <class T>
T Spring(T value, T target, T& velocity, float smoothTime, float dt) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * dt);
    const T offset = value - target;
    const T drift = (velocity + offset * frequency) * dt;
    velocity = (velocity - drift * frequency) * decay;
    return target + (offset + drift) * decay;
}

// Clamps while still a double, because casting not-a-number or an out-of-range value to int is
// undefined: 3e9 becomes 2147483647.
int Saturate(double whole) {
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

// A cross product with a nearly parallel vector almost vanishes, so a steep input is crossed with
// kForward instead of kUp.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

}  // namespace

Vec3 Approach(Vec3 value, Vec3 target, float maxStep) {
    return Distance(value, target) <= maxStep ? target : value + Normalized(target - value) * maxStep;
}

float SpringToward(float value, float target, float& velocity, float smoothTime, float dt) {
    return Spring(value, target, velocity, smoothTime, dt);
}

Vec3 SpringToward(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    return Spring(value, target, velocity, smoothTime, dt);
}

// From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20. An exact
// half turn stays +180.
float AngleDifference(float from, float to) {
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}
int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

Vec2 Normalized(Vec2 v) {
    return Normalized(Vec3{v, 0});
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vec3{};
}

float AngleBetween(Vec3 a, Vec3 b) {
    if (a == Vec3{} || b == Vec3{}) return 0;
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return AngleBetween(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat AxisRotation(Vec3 axis, float degrees) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), axis);
}

Quat FromEuler(float x, float y, float z) {
    return Yaw(y) * AxisRotation(kRight, x) * AxisRotation(kForward, z);
}

// Pitch comes out within -90..90 before wrapping, so FromEuler(100, 0, 0) reads back as pitch 80
// with yaw and roll 180: the same rotation, but different angles.
Vec3 ToEuler(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 right = rotation * kRight;
    const float level = Length(Flat(forward));
    const float pitch = Degrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: give all of it to yaw.
    if (level < 1e-4f) return {Wrap(pitch, 360), Wrap(Heading(right) - 90, 360), 0};
    const float roll = Degrees(std::atan2(right.y, (rotation * kUp).y));
    return {Wrap(pitch, 360), Wrap(Heading(forward), 360), Wrap(roll, 360)};
}

Quat Facing(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // Here `forward` runs along `up`, which leaves no sideways axis to build from.
    if (right == Vec3{}) return RotationBetween(kForward, forward);
    return glm::quat_cast(glm::mat3{right, Cross(forward, right), forward});
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Parallel vectors have no cross product. For opposite ones any perpendicular axis serves the
    // half turn; for equal ones the angle is 0.
    return AxisRotation(axis == Vec3{} ? AnyPerpendicular(Normalized(from)) : axis, AngleBetween(from, to));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negation are the same rotation, so the absolute w keeps the result
    // within 0..180.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Centre and Size are zero for an empty box, so without this it would turn into a point at the
    // matrix's translation.
    if (IsEmpty()) return {};
    // Absolute axes add up the furthest reach on each side: a 2-unit cube turned 45 degrees about
    // y becomes about 2.83 wide in x and z.
    const glm::mat3 reach{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}), glm::abs(Vec3{matrix[2]})};
    return Around(TransformPoint(matrix, Centre()), reach * Size());
}

}  // namespace gravlin
