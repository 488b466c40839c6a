#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace gravlin {

struct AtmosphereSettings;

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// A colour from sRGB to linear light, by the same square that the shaders use.
inline Vec3 ToLinear(Vec3 color) {
    return color * color;
}

/// The light and the sky's colours for one position of the sun.
struct Daylight {
    struct Sun {
        Vec3 direction{0.38f, 0.77f, -0.51f};  ///< towards it
        Vec3 color{1};                         ///< sRGB
        float intensity = 1;
    };

    static Daylight Of(const Sun& sun, const AtmosphereSettings& atmosphere);

    Vec3 sunDirection{0, 1, 0};
    Vec3 keyDirection{0, 1, 0};  ///< towards what casts the shadows: the sun, or the moon
    float night = 0;             ///< 0 to 1

    // Linear light.
    Vec3 key{0};
    Vec3 fromSky{0};
    Vec3 fromGround{0};

    // As displayed.
    Vec3 zenith{0};
    Vec3 horizon{0};
    Vec3 horizonGlow{0};
    Vec3 cloudLit{0};
    Vec3 cloudShade{0};
};

}  // namespace gravlin
