/*
 * Turns the sun's position and the weather into the light and sky colours of a scene. Daylight::Of
 * picks the indoor or outdoor recipe, scales its light by the exposure and then derives the bounce
 * from the ground. Outdoors, the colours are blended from a table by the sun's height, and the
 * moon takes over as key light once the sun is down.
 */
#include "platform/render/daylight.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/render/atmosphere.h"

namespace gravlin {
namespace {

// The rows of kPalettes fill these fields by position and must rise in sunHeight, since PaletteAt
// takes neighbouring rows as the ends of its blend.
struct Palette {
    float sunHeight;  ///< sine of the sun's elevation
    Vec3 zenith, horizon, horizonGlow, cloudLit, cloudShade;
    Vec3 sunlight, skyLight;
};

// clang-format off
const Palette kPalettes[] = {
    {-0.36f, {.03f, .05f, .13f}, {.11f, .14f, .26f}, {.14f, .15f, .28f}, {.18f, .21f, .33f}, {.07f, .09f, .17f},
             {0, 0, 0},            {.07f, .088f, .155f}},
    {-0.12f, {.11f, .15f, .36f}, {.40f, .33f, .50f}, {.92f, .48f, .32f}, {.80f, .44f, .44f}, {.22f, .20f, .36f},
             {0, 0, 0},            {.17f, .16f, .26f}},
    {0.03f,  {.22f, .32f, .60f}, {.85f, .63f, .60f}, {1.0f, .66f, .32f}, {1.0f, .68f, .48f}, {.50f, .39f, .52f},
             {2.0f, 1.1f, .42f},   {.35f, .35f, .43f}},
    {0.22f,  {.23f, .46f, .81f}, {.88f, .81f, .75f}, {1.0f, .86f, .62f}, {1.0f, .91f, .78f}, {.66f, .64f, .72f},
             {1.85f, 1.32f, .78f}, {.33f, .36f, .46f}},
    {0.55f,  {.19f, .47f, .88f}, {.75f, .86f, .95f}, {.88f, .92f, .95f}, {1.0f, .99f, .97f}, {.73f, .79f, .89f},
             {1.25f, 1.12f, .90f}, {.31f, .38f, .52f}},
};
// clang-format on

const Vec3 kMoonlight{.075f, .10f, .17f};
const Vec3 kMoonDirection = glm::normalize(Vec3(-0.45f, 0.55f, 0.7f));
/// A lower sun would leave flat ground unlit and throw shadows longer than the shadow map.
constexpr float kLowestKeyHeight = 0.3f;
/// The eye adapts: a sun at a tenth of its strength still looks two thirds as bright.
constexpr float kAdaptation = 0.18f;
constexpr float kGroundBounce = 0.42f;

Palette PaletteAt(float sunHeight) {
    // The search leaves out the first and last rows, so `above` always has a row below it and
    // falls back to the last. A height of 0.125 lies between 0.03 and 0.22 and gives t = 0.5;
    // heights off either end are clamped to the end row.
    const Palette* above = std::find_if(std::begin(kPalettes) + 1, std::end(kPalettes) - 1,
                                        [&](const Palette& palette) { return palette.sunHeight > sunHeight; });
    const Palette* below = above - 1;
    const float t = std::clamp((sunHeight - below->sunHeight) / (above->sunHeight - below->sunHeight), 0.f, 1.f);
    Palette blend{};
    for (const auto field : {&Palette::zenith, &Palette::horizon, &Palette::horizonGlow, &Palette::cloudLit,
                             &Palette::cloudShade, &Palette::sunlight, &Palette::skyLight}) {
        blend.*field = glm::mix(below->*field, above->*field, t);
    }
    return blend;
}

// The sun's direction and intensity are used as given, without the lowest height or the adaptation
// that apply outdoors. Night and the cloud colours stay at zero.
Daylight Indoors(const Daylight::Sun& sun, const AtmosphereSettings::Room& room) {
    Daylight light;
    light.sunDirection = light.keyDirection = sun.direction;
    light.key = ToLinear(sun.color) * sun.intensity;
    light.fromSky = ToLinear(Rgb(room.ambient));
    light.zenith = Rgb(room.ambient);
    light.horizon = light.horizonGlow = Rgb(room.backdrop);
    return light;
}

Daylight Outdoors(const Daylight::Sun& sun) {
    const float height = sun.direction.y;
    const Palette palette = PaletteAt(height);
    // Night comes on gradually: a height of -0.12 is halfway between the two edges and gives 0.5.
    Daylight light{.sunDirection = sun.direction,
                   .night = 1 - glm::smoothstep(-0.28f, 0.04f, height),
                   .fromSky = palette.skyLight,
                   .zenith = palette.zenith,
                   .horizon = palette.horizon,
                   .horizonGlow = palette.horizonGlow,
                   .cloudLit = palette.cloudLit,
                   .cloudShade = palette.cloudShade};
    // Sun and moon both fade to nothing at the horizon, so the key direction can switch there
    // without a visible jump in the light.
    if (height > 0) {
        // Only y is raised, which keeps the sun's compass bearing.
        light.keyDirection = glm::normalize(Vec3(sun.direction.x, std::max(height, kLowestKeyHeight), sun.direction.z));
        // A negative intensity is cut to zero first, as a fractional power of it would be NaN.
        light.key = palette.sunlight * ToLinear(sun.color) * std::pow(std::max(sun.intensity, 0.f), kAdaptation) *
                    glm::smoothstep(0.f, 0.02f, height);
    } else {
        light.keyDirection = kMoonDirection;
        light.key = kMoonlight * glm::smoothstep(0.f, 0.15f, -height);
    }
    return light;
}

}  // namespace

Daylight Daylight::Of(const Sun& sun, const AtmosphereSettings& atmosphere) {
    Daylight light = atmosphere.indoors ? Indoors(sun, *atmosphere.indoors) : Outdoors(sun);
    // Exposure has to go in before the bounce is worked out, so that fromGround takes it on
    // exactly once. The sky's displayed colours are not scaled here.
    light.key *= atmosphere.exposure;
    light.fromSky *= atmosphere.exposure;
    // Flat ground catches the key light by the sine of its elevation. A ground colour of 0.5 is
    // 0.25 in linear light, so 0.25 * 0.42 = 0.105 of what lands is sent back up.
    const Vec3 onGround = light.fromSky + light.key * std::max(light.keyDirection.y, 0.f);
    light.fromGround = light.fromSky * 0.35f + onGround * ToLinear(Rgb(atmosphere.groundColor)) * kGroundBounce;
    return light;
}

}  // namespace gravlin
