#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/render/color32.h"

namespace gravlin {

/// A picture in memory: sRGB with straight alpha, top row first.
struct Image {
    /// The longest side that Decode accepts, pixels.
    static constexpr int kMaxDecodedSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int width, int height, Color32 fill = {});

    /// Reads the bytes of a PNG or JPEG file. Anything else, damaged or oversized is refused.
    static Result<Image> Decode(std::string_view bytes);

    /// The bytes of a PNG file, 8 bits a channel.
    std::string EncodePng(bool withAlpha = false) const;

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    void FlipVertically();
};

}  // namespace gravlin
