/*
 * Paints square pictures of surfaces pixel by pixel from repeatable noise. Painted turns each
 * pixel into u and v and asks a colour function for the result; the ground pictures build theirs
 * from a palette colour multiplied by brightness factors. The noise comes from hashed lattice
 * values, blended within a cell and summed over octaves. Nothing is stored between calls, so the
 * same arguments give the same picture.
 */
#include "content/kit/patterns.h"

#include "content/kit/palette.h"
#include "platform/core/math.h"

namespace gravlin::kit::patterns {
namespace {

constexpr int kSize = 256;  ///< pixels

// Hashes a lattice point to a value from 0 up to but not including 1. The sums wrap as unsigned
// numbers, and the shift leaves 24 bits, which a float holds exactly. Adding 1 to the seed keeps
// point (0, 0) with seed 0 from hashing to plain zero.
float Speck(int x, int y, int seed) {
    uint32_t bits = x * 0x9E3779B1u ^ y * 0x85EBCA77u ^ (seed + 1) * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 13) * 0x297A2D39u;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float Octave(float u, float v, int cells, int seed) {
    const float x = Wrap(u, 1) * cells, y = Wrap(v, 1) * cells;
    // The remainders below make the noise tile: with 4 cells and u = 0.9, x is 3.6, so column 3
    // blends towards column 4 % 4 = 0, the one that starts the next repeat.
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const auto across = [&](int r) {
        return Lerp(Speck(column % cells, r % cells, seed), Speck((column + 1) % cells, r % cells, seed),
                    Smooth(x - column));
    };
    return Lerp(across(row), across(row + 1), Smooth(y - row));
}

/// A brightness factor about 1 that strays by up to `depth`.
float Mottle(float u, float v, int cells, int octaves, float depth) {
    // Noise of 0..1 is stretched to -1..1 first, so a depth of 0.16 gives 0.84 to 1.16. The cell
    // count doubles as the seed.
    return 1 + depth * (2 * TilingNoise(u, v, cells, octaves, cells) - 1);
}

}  // namespace

Image Painted(int size, const std::function<Color(float, float)>& colorAt) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.At(x, y) = colorAt((x + 0.5f) / size, (y + 0.5f) / size);
    return image;
}

float TilingNoise(float u, float v, int cells, int octaves, int seed) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.55f) {
        // Each octave doubles the cells, which stay whole so that it still tiles. Dividing by the
        // summed weights keeps the result in 0..1; it needs at least one octave.
        sum += weight * Octave(u, v, cells << octave, seed + octave);
        total += weight;
    }
    return sum / total;
}

Image Grain() {
    return Painted(kSize, [](float u, float v) {
        return kWhite.Shaded(0.5f * Mottle(u, v, kSize, 1, 0.2f) * Mottle(u, v, 24, 3, 0.1f));
    });
}

Image Tarmac() {
    return Painted(kSize, [](float u, float v) {
        // The crack follows the line where the noise crosses 0.5: strength is 1 there, half at
        // 0.504 and 0 at 0.508. It darkens the tarmac only where the worn noise is high too.
        const float crack = Progress(0.008f, 0, std::abs(TilingNoise(u, v, 4, 4, 3) - 0.5f));
        const float worn = Progress(0.5f, 0.7f, TilingNoise(u, v, 3, 1, 9));
        return palette::kTarmac.Shaded(Mottle(u, v, 4, 5, 0.16f) * Mottle(u, v, 128, 1, 0.04f) *
                                       (1 - 0.3f * crack * worn));
    });
}

Image Earth() {
    return Painted(kSize, [](float u, float v) {
        const float dust = Progress(0.45f, 0.9f, TilingNoise(u, v, 5, 4));
        return Lerp(palette::kRedEarth, palette::kSand, dust * 0.6f).Shaded(Mottle(u, v, 20, 3, 0.12f));
    });
}

Image Grass() {
    return Painted(kSize, [](float u, float v) {
        const float dryness = Progress(0.35f, 0.7f, TilingNoise(u, v, 4, 5));
        return Lerp(palette::kGrass, palette::kDryGrass, dryness).Shaded(Mottle(u, v, 40, 2, 0.13f));
    });
}

Image Concrete() {
    return Painted(kSize, [](float u, float v) {
        // Pixel centres start at 0.5/256 and the next is 1.5/256, so just one row and one column
        // are darkened. Repeats then show a single line between slabs, not a double one.
        const bool isJoint = std::min(u, v) < 1.0f / kSize;
        return palette::kConcrete.Shaded(Mottle(u, v, 3, 5, 0.1f) * Mottle(u, v, 128, 1, 0.025f) *
                                         (isJoint ? 0.72f : 1));
    });
}

Image SoftPatch(Color inside, Color outside) {
    return Painted(64, [=](float u, float v) {
        // Zero inside the middle half; outside it, the distance to that core, which rounds the
        // corners. At u = 0.1, v = 0.5 it is 0.15, or 0.625 of the way through the fade.
        const Vec2 beyondCore = glm::max(glm::abs(Vec2{u, v} - 0.5f) - 0.25f, 0.0f);
        return Lerp(inside, outside, Smooth(Length(beyondCore) / 0.24f));
    });
}

}  // namespace gravlin::kit::patterns
