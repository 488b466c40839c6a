/*
 * Produces repeatable pseudo-random numbers from one 64-bit counter, and noise that uses the same
 * generator as a hash. Equal seeds and equal call orders give equal results, so adding a draw
 * shifts all later ones.
 */
#include "platform/core/random.h"

#include "platform/core/global.h"

namespace gravlin {
namespace {

float SlopeAt(int cellX, int cellY, float x, float y) {
    constexpr float d = 0.7071068f;
    constexpr Vec2 kDirections[] = {{1, 0}, {d, d}, {0, 1}, {-d, d}, {-1, 0}, {-d, -d}, {0, -1}, {d, -d}};
    // Packs both cell numbers into one seed, so a grid corner gets the same direction from each
    // cell that touches it.
    Random hash(static_cast<uint64_t>(static_cast<uint32_t>(cellX)) << 32 | static_cast<uint32_t>(cellY));
    return glm::dot(kDirections[hash.NextBits() % 8], Vec2{x, y});
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

Random& Random::Shared() {
    return Global<Random>();
}

uint32_t Random::NextBits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

// Scales 32 random bits by the count and keeps the high half: for Int(0, 6), bits of 0x80000000
// give 3. The 64-bit difference keeps even the widest range from overflowing.
int Random::Int(int low, int end) {
    if (end <= low) return low;
    const uint64_t count = static_cast<int64_t>(end) - low;
    return static_cast<int>(low + static_cast<int64_t>(NextBits() * count >> 32));
}

Vec2 Random::InsideCircle() {
    const float angle = Range(0, 2 * kPi);
    // The square root spreads points evenly over the area; a plain radius would crowd them at the
    // centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Random::InsideSphere() {
    for (;;) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (LengthSquared(point) <= 1) return point;
    }
}

float Noise(float x, float y) {
    constexpr float kPeriod = 1 << 20;
    const int cellX = FloorToInt(Wrap(std::floor(x), kPeriod));
    const int cellY = FloorToInt(Wrap(std::floor(y), kPeriod));
    // The last cell, 1048575, is followed by cell 0, so the pattern repeats without a seam.
    const auto next = [](int cell) { return (cell + 1) % static_cast<int>(kPeriod); };
    x -= std::floor(x);
    y -= std::floor(y);
    const float near = Lerp(SlopeAt(cellX, cellY, x, y), SlopeAt(next(cellX), cellY, x - 1, y), Fade(x));
    const float far =
        Lerp(SlopeAt(cellX, next(cellY), x, y - 1), SlopeAt(next(cellX), next(cellY), x - 1, y - 1), Fade(x));
    return Clamp01(0.5f + 0.7071068f * Lerp(near, far, Fade(y)));
}

}  // namespace gravlin
