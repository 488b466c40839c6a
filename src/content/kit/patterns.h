#pragma once

#include <functional>

#include "platform/render/image.h"

/// Pictures of surfaces. All but the last repeat without a seam.
namespace gravlin::kit::patterns {

/// Calls `colorAt` for each pixel's centre, with u and v in 0..1 from the top left.
Image Painted(int size, const std::function<Color(float u, float v)>& colorAt);
/// Noise in 0..1 that repeats as u and v pass 1: `cells` features across, with finer ones in each further octave.
float TilingNoise(float u, float v, int cells, int octaves = 1, int seed = 0);

/// Mid-grey grit, for a material's `detail`.
Image Grain();
Image Tarmac();
Image Earth();
Image Grass();
Image Concrete();
/// `inside` over most of a rounded square, fading to `outside` at its edges.
Image SoftPatch(Color inside, Color outside);

}  // namespace gravlin::kit::patterns
