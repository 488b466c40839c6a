#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/math.h"

namespace gravlin {

/// A small seeded generator for play and art. Never for secrets.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    /// The generator that game code shares.
    static Random& Shared();

    void Seed(uint64_t seed) { state = seed; }
    uint32_t NextBits();
    /// 0 up to, but not including, 1.
    float Value() { return static_cast<float>(NextBits() >> 8) / (1 << 24); }
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// `low` up to, but not including, `end`; `low` when the range is empty.
    int Int(int low, int end);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideCircle();
    Vec3 InsideSphere();

    /// `items` must not be empty.
    decltype(auto) Pick(const auto& items) { return std::data(items)[Int(0, static_cast<int>(std::size(items)))]; }

private:
    uint64_t state;
};

/// Smooth gradient noise in 0..1 with features about one unit across.
float Noise(float x, float y);

}  // namespace gravlin
