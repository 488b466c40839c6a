/*
 * Turns lights into the values that shading needs and picks the few that a view can afford.
 * Lamp::Of works out the cone once, so that Aim needs only a dot product, and LightAt multiplies
 * that by the fading over distance. ChooseLamps drops what cannot shine in the view before it
 * ranks the rest.
 */
#include "platform/render/lamps.h"

#include "platform/render/daylight.h"
#include "platform/render/light.h"

namespace gravlin {
namespace {

/// The part of a spot's angle that is at full strength.
constexpr float kConeCore = 0.45f;
/// A lamp is at full strength once it matters this many times more than the first one left out.
constexpr float kSafeLead = 1.3f;

}  // namespace

Lamp Lamp::Of(const Light& light) {
    const Pose pose = light.Object().DrawnPose();
    Lamp lamp{pose.position, light.range, ToLinear(Rgb(light.color)) * light.intensity, pose.rotation * kForward};
    if (light.type == LightType::Spot) {
        // The clamp keeps the cosines of edge and core apart, as their difference is divided by
        // below.
        lamp.halfAngle = Radians(Clamp(light.spotAngle, 1, 179) / 2);
        const float edge = std::cos(lamp.halfAngle);
        // For a 60 degree spot the edge is at 30 degrees and the core at 13.5, so a point 20
        // degrees off the axis gets (0.940 - 0.866) / (0.972 - 0.866), about 0.7.
        lamp.cone = Vec4(-lamp.forward, -edge) / (std::cos(lamp.halfAngle * kConeCore) - edge);
    }
    return lamp;
}

// A lamp that is no spot keeps the default cone, whose w of 1 gives full strength in every
// direction.
float Lamp::Aim(Vec3 point) const {
    return Clamp01(Dot(Normalized(position - point), Vec3(cone)) + cone.w);
}

Vec3 Lamp::LightAt(Vec3 point) const {
    const float strength = Clamp01(1 - LengthSquared(point - position) / (range * range)) * Aim(point);
    return color * (strength * strength);
}

// Tests the cone against the sphere round the box, so it may accept a box that the cone just
// misses.
bool Lamp::Reaches(const Bounds& box) const {
    if (Distance(box.ClosestPoint(position), position) >= range) return false;
    const float radius = Length(box.Size()) / 2, distance = Distance(box.Centre(), position);
    // Inside the sphere the ratio below would pass 1, where asin has no value.
    if (distance <= radius) return true;
    return Radians(AngleBetween(box.Centre() - position, forward)) - std::asin(radius / distance) < halfAngle;
}

std::vector<Lamp> ChooseLamps(std::span<const Light* const> lights, Vec3 eye, const Frustum& frustum, size_t most) {
    std::vector<Lamp> lamps;
    for (const Light* light : lights) {
        if (light->type == LightType::Sun || !(light->range > 0) || !(light->intensity > 0)) continue;
        if (frustum.Intersects(light->Object().Position(), light->range)) lamps.push_back(Lamp::Of(*light));
    }
    if (lamps.size() <= most) return lamps;

    const auto importance = [eye](const Lamp& lamp) { return lamp.range / (Distance(lamp.position, eye) + 1); };
    // One more than `most` is sorted, so that lamps[most] is the strongest lamp left out. The
    // return above ensures that it exists.
    std::ranges::partial_sort(lamps, lamps.begin() + most + 1, std::greater(), importance);
    const float cut = importance(lamps[most]);
    lamps.resize(most);
    for (Lamp& lamp : lamps) lamp.color *= Progress(cut, cut * kSafeLead, importance(lamp));
    return lamps;
}

}  // namespace gravlin
