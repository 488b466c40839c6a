/*
 * Paints two textures from noise that depends only on position, so each run gives the same
 * pictures. Hash gives a value to each lattice point, TilingNoise blends between the points, and
 * LayeredNoise adds finer and finer layers. The clouds keep density in red and shading in green;
 * the puff keeps its slope in red and green and its thickness in blue.
 */
#include "platform/render/noise_images.h"

#include "platform/core/math.h"

namespace gravlin {
namespace {

float Hash(int x, int y, int period) {
    // The mask wraps the lattice, so opposite edges meet: with period 8, x = 8 reads as 0 and x =
    // -1 as 7. It works only for powers of two.
    uint32_t bits = (x & (period - 1)) * 0x9e3779b1u ^ (y & (period - 1)) * 0x85ebca77u ^ period * 0xc2b2ae3du;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return (bits >> 8) / float(1 << 24);
}

/// 0 to 1, repeating over the unit square; `period` is a power of two.
float TilingNoise(Vec2 at, int period) {
    at *= period;
    const int x = FloorToInt(at.x), y = FloorToInt(at.y);
    const float across = Smooth(at.x - x), up = Smooth(at.y - y);
    return Lerp(Lerp(Hash(x, y, period), Hash(x + 1, y, period), across),
                Lerp(Hash(x, y + 1, period), Hash(x + 1, y + 1, period), across), up);
}

float LayeredNoise(Vec2 at, int coarsest, int finest) {
    float sum = 0, total = 0, weight = 1;
    for (int period = coarsest; period <= finest; period *= 2, weight *= 0.52f) {
        // The shift differs for each layer, so their lattices do not line up. Dividing by the
        // total weight keeps the sum within 0 to 1.
        sum += TilingNoise(at + Vec2(0.37f, 0.61f) * weight, period) * weight;
        total += weight;
    }
    return sum / total;
}

float PuffThickness(Vec2 offCentre) {
    const float lumps = LayeredNoise(offCentre * 0.4f, 4, 32);
    const float dome = Clamp01(1 - LengthSquared(offCentre) * 1.1f);
    // The dome reaches 0 about 0.95 from the centre, where the last term pulls the result under 0,
    // so a puff ends before the middle of each side.
    return std::max(std::sqrt(dome) * (0.25f + 1.9f * lumps) - 0.55f * (1 - dome), 0.f);
}

}  // namespace

Image PaintClouds() {
    constexpr int kSize = 512, kLightReach = 5;
    std::vector<float> density(kSize * kSize);
    for (int i = 0; i < kSize * kSize; ++i)
        density[i] = LayeredNoise(Vec2(i % kSize, i / kSize) / float(kSize), 8, 128);

    Image image(kSize, kSize);
    for (int i = 0; i < kSize * kSize; ++i) {
        // Compares with the density 5 pixels on and 5 rows down. At density 0.6, a neighbour of
        // 0.7 gives 0.85 - 0.3 - 0.11 = 0.44, and one of 0.5 gives 1.04.
        const float here = density[i], towardsLight = density[(i + kLightReach * (kSize + 1)) % density.size()];
        image.pixels[i] = Color{here, 0.85f + (here - towardsLight) * 3 - (here - 0.55f) * 2.2f, 0, 1};
    }
    return image;
}

Image PaintPuff() {
    constexpr int kSize = 96;
    constexpr float kStep = 0.07f, kRelief = 2.2f;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Maps pixel centres to -1 to 1, with y pointing up although the top row comes first.
            const Vec2 at = (Vec2(x, kSize - 1 - y) + 0.5f) * (2.f / kSize) - 1.f;
            // Positive where the puff thins to the right or upwards, as a normal would lean; level
            // ground is stored as 0.5.
            const Vec2 slope(PuffThickness(at - Vec2(kStep, 0)) - PuffThickness(at + Vec2(kStep, 0)),
                             PuffThickness(at - Vec2(0, kStep)) - PuffThickness(at + Vec2(0, kStep)));
            image.At(x, y) =
                Color{0.5f + slope.x * kRelief / 2, 0.5f + slope.y * kRelief / 2, Smooth(PuffThickness(at)), 1};
        }
    }
    return image;
}

}  // namespace gravlin
