/*
 * Works out the ground at one distance from the road's edge: where it lies, which way it faces and
 * how its textures mix. Evaluate gathers the parts. The height follows the raw distance, while the
 * normal and the splat weights use a share of the half width held between 0 and 1.
 */
#include "world/terrain/morvenda_terrain_surface.h"

namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainSurface {
namespace {

float EaseBy(const Curve& curve, float x) {
    return curve.keys.empty() ? Smooth(x) : curve.Evaluate(Clamp01(x));
}

/// Leans with the height profile's slope, about the spline object's own z.
Vec3 SurfaceNormal(const TerrainProfileSO& profile, Vec3 up, float distance, float normalized) {
    constexpr float kReach = 0.05f;  // half widths either way
    constexpr float kDegreesPerMetre = 10;
    // Next to the road the ground takes the road's own normal, so no shading seam shows at the
    // edge.
    if (distance <= 0.1f) return up;
    // Near either end the clamp shortens the stretch that is compared. A rise of 0.1 with a height
    // scale of 3 leans the normal by 0.1 * 3 * 10 = 3 degrees.
    const float rise = profile.heightProfile.Evaluate(Clamp01(normalized + kReach)) -
                       profile.heightProfile.Evaluate(Clamp01(normalized - kReach));
    return rise == 0 ? up : AxisRotation(kForward, rise * profile.heightScale * kDegreesPerMetre) * up;
}

}  // namespace

float InHalfWidths(float distance, float halfWidth) {
    return halfWidth > 0.001f ? distance / halfWidth : 0;
}

Sample Evaluate(const CrossSection& road, const TerrainProfileSO& profile, int side, float distance) {
    const float halfWidth = profile.HalfWidthOn(side);
    const float normalized = Clamp01(InHalfWidths(distance, halfWidth));
    // For a road half width of 5 m on the left, 3 m out is at -8 across and a distance of -1.5 is
    // at -3.5, under the road.
    return {.localPosition = road.Across(Sign(side) * (road.halfWidth + distance)) +
                             road.up * SampleHeight(profile, distance, halfWidth),
            .localNormal = SurfaceNormal(profile, road.up, distance, normalized),
            .distanceFromRoadEdge = distance,
            .normalizedStripDistance = normalized,
            .splat = BuildSplatWeights(profile, normalized, distance)};
}

float SampleHeight(const TerrainProfileSO& profile, float distance, float halfWidth) {
    float height = profile.heightProfile.Evaluate(InHalfWidths(distance, halfWidth)) * profile.heightScale;

    // The floor keeps the division below from meeting zero.
    const float shoulder = std::max(profile.roadShoulderWidth, 0.01f);
    if (profile.shoulderMatchRoadHeight && distance < shoulder)
        height *= Clamp01(EaseBy(profile.roadShoulderBlendCurve, distance / shoulder));

    // With a half width of 20 and a blend of 5 the fade starts at 15, so at 17.5 an empty curve
    // halves the height. It multiplies what the shoulder left, and on a narrow strip both apply.
    const float fadeStart = halfWidth - std::max(profile.blendDistance, 0.5f);
    if (profile.enableSmoothBlending && distance > fadeStart) {
        const float faded = Progress(fadeStart, halfWidth, distance);
        // The curve gives how much height to take away: 1 brings the ground to the road's plane.
        height *= 1 - (profile.blendCurve.keys.empty() ? faded : profile.blendCurve.Evaluate(faded));
    }
    return height;
}

SplatWeights BuildSplatWeights(const TerrainProfileSO& profile, float normalized, float distance) {
    if (distance < 0) return {.road = 1};
    const float terrain =
        EaseBy(profile.roadToTerrainBlendCurve, distance / std::max(profile.roadBlendFalloffMeters, 0.001f));
    // Grass thins outwards as dirt and rock grow. Past the road blend, halfway out with all
    // profile weights at 1, they are 0.8, 0.625 and 0.675, which the sum of 2.1 turns into about
    // 0.38, 0.30 and 0.32.
    Vec4 weights{1 - terrain, terrain * (1 - 0.4f * normalized) * profile.grassSplatWeight,
                 terrain * (0.25f + 0.75f * normalized) * profile.dirtSplatWeight,
                 terrain * Clamp01(1.35f * normalized) * profile.rockSplatWeight};
    const float sum = weights.x + weights.y + weights.z + weights.w;
    // Profile weights of 0 can leave nothing to share out, and dividing would then give NaN.
    if (sum > 0.001f) weights /= sum;
    return {weights.x, weights.y, weights.z, weights.w};
}

}  // namespace gravlin::Morvenda::RoadBuilder::MorvendaTerrainSurface
