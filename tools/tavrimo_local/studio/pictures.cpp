/*
 * Paints avatars and adverts from shapes given as signed distances, measured in image heights so
 * that a design scales to any size. PaintShape lays one colour over one shape, and pictures are
 * built by calling it from back to front. Shapes combine by arithmetic: the smaller distance joins
 * two, the larger keeps their overlap.
 */
#include "platform/core/random.h"
#include "platform/ui/text/text_image.h"
#include "tavrimo_local/studio/studio.h"

namespace gravlin::TavrimoLocal {
namespace {

constexpr int kAvatarSide = 256;
constexpr float kAdAspect = 3.2f;

/// Lays `color` over a shape. `distance` is to its edge, negative inside, for a point measured in image heights.
void PaintShape(Image& image, Color color, const std::function<float(Vec2)>& distance) {
    const float pixels = static_cast<float>(image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The distance is turned into pixels to give a soft edge one pixel wide: half a pixel
            // inside covers fully, the edge itself by half, and half a pixel outside not at all.
            const float cover = Clamp01(0.5f - distance(Vec2(x, y) / pixels) * pixels) * color.a;
            if (cover > 0) image.At(x, y) = Lerp(Color(image.At(x, y)), color.WithAlpha(1), cover);
        }
    }
}

float RoundedBox(Vec2 point, Vec2 center, Vec2 halfSize, float radius) {
    // The box is shrunk by the radius and the distance then reduced by it, which rounds the
    // corners. The radius must not exceed either half size. At the centre of a box with half sizes
    // 0.25 and 0.09 the result is -0.09.
    const Vec2 outside = glm::abs(point - center) - halfSize + radius;
    return glm::length(glm::max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f) - radius;
}

/// Leaning stripes that move on by their own spacing as `phase` goes from 0 to 1.
float Stripes(Vec2 point, float spacing, float phase) {
    const float along = (point.x + 0.3f * point.y) / spacing - phase;
    // Half of each spacing is stripe and half is gap. A whole step in phase gives the same picture
    // again.
    return (std::abs(along - std::round(along)) - 0.25f) * spacing;
}

}  // namespace

/// A crash helmet in a sponsor's colours.
Image PaintAvatar(const std::string& driverId) {
    const HouseAd& livery = Random(std::hash<std::string>()(driverId)).Pick(kHouseAds);
    const auto shell = [](Vec2 p) {
        // A circle cut off flat at 0.7, joined with a rounded box for the jaw.
        return std::min(std::max(glm::distance(p, {0.5f, 0.47f}) - 0.3f, p.y - 0.7f),
                        RoundedBox(p, {0.5f, 0.64f}, {0.28f, 0.18f}, 0.15f));
    };
    Image image(kAvatarSide, kAvatarSide, Color::Hex(livery.ground));
    PaintShape(image, kBlack.WithAlpha(0.14f), [](Vec2 p) { return Stripes(p, 0.3f, 0); });
    // The centre lies below the picture, so only the top, from 0.79 down, shows as shoulders.
    PaintShape(image, Color::Hex(0x16161A), [](Vec2 p) { return RoundedBox(p, {0.5f, 1.05f}, {0.42f, 0.26f}, 0.22f); });
    PaintShape(image, Color::Hex(0xF7F4EF), shell);
    PaintShape(image, Color::Hex(livery.stripe),
               [&](Vec2 p) { return std::max(shell(p), std::abs(p.x - 0.5f) - 0.06f); });
    PaintShape(image, Color::Hex(0x16161A), [](Vec2 p) { return RoundedBox(p, {0.5f, 0.5f}, {0.25f, 0.09f}, 0.075f); });
    PaintShape(image, kWhite.WithAlpha(0.35f), [](Vec2 p) {
        return RoundedBox(p, {0.4f, 0.46f}, {0.09f, 0.014f}, 0.014f);
    });
    return image;
}

Image PaintAd(const HouseAd& ad, int width, float phase) {
    constexpr float kEndWidth = 0.3f;  ///< image heights of bold stripes at either end
    constexpr float kStripesPerLoop = 6;
    const float height = static_cast<float>(width) / kAdAspect;
    const Color stripe = Color::Hex(ad.stripe);
    // A whole number of spacings passes in a loop, so phase 1 would look like phase 0 and the
    // video repeats without a jump.
    const auto stripes = [&](Vec2 p) { return Stripes(p, 0.2f, phase * kStripesPerLoop); };
    const auto ends = [](Vec2 p) {
        // Negative within 0.3 of either end at mid-height, with the same lean as the stripes.
        return kAdAspect / 2 - kEndWidth - std::abs(p.x + 0.3f * (p.y - 0.5f) - kAdAspect / 2);
    };

    Image image(width, RoundToInt(height), Color::Hex(ad.ground));
    PaintShape(image, stripe.WithAlpha(0.08f), stripes);
    PaintShape(image, stripe, [&](Vec2 p) { return std::max(stripes(p), ends(p)); });

    const auto line = [&](float top, float bottom) {
        // The margin of 0.42 keeps the text clear of the leaning ends.
        return Area{Vec2(0.42f, top) * height, Vec2(kAdAspect - 0.42f, bottom) * height};
    };
    // The brand starts in ink, reaches the stripe colour at phase 0.5 and is back in ink at 1.
    const Color brand = Lerp(Color::Hex(ad.ink), stripe, 0.5f - 0.5f * std::cos(synth::kTau * phase));
    PaintText(image, ad.brand, line(0.14f, 0.66f),
              {.font = Font::Display, .size = 0.4f * height, .overflow = Overflow::Shrink}, brand);
    PaintText(image, ad.slogan, line(0.63f, 0.84f),
              {.font = Font::Bold, .size = 0.135f * height, .overflow = Overflow::Shrink}, Color::Hex(ad.ink));
    return image;
}

}  // namespace gravlin::TavrimoLocal
