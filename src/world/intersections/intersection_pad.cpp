/*
 * Generates the flat pad of a junction, and suggests a profile or lane count where none is given.
 * The profile and the attached roads are first reduced to a PadShape, whose rim radius is then
 * sampled by angle to lay the rings of vertices, and the triangles are joined up last by index.
 */
#include "platform/core/log.h"
#include "platform/render/mesh.h"
#include "world/intersections/morvenda_intersection_generator.h"
#include "world/roads/road_data.h"

namespace gravlin::Morvenda::RoadBuilder::MorvendaIntersectionGenerator {
namespace {

constexpr int kFewestSegments = 32;
constexpr float kSmallestRadius = 4;  // m
constexpr float kNarrowSkirt = 1.5f;  // m
constexpr float kSkirtDrop = 0.15f;   // m
constexpr float kHalfLane = 1.75f;    // m

struct PadShape {
    float radius = 0;
    float fillet = 0;
    float skirtWidth = 0;
    float laneScale = 0;
    std::vector<IntersectionLegInfo> lobes;  ///< none for a disc

    /// The full radius towards each road, easing to the fillet's between them.
    float RimRadius(float degrees) const {
        float rim = lobes.empty() ? radius : fillet;
        for (const IntersectionLegInfo& leg : lobes) {
            // With the default profile and a two-lane road, laneScale is 3.5 and the half angle
            // atan2(3.5, 12) is about 16 degrees, so the rim eases from 12 m at 8 degrees off the
            // road to 6 m at 57.
            const float halfAngle = std::atan2(laneScale * leg.laneCount * 0.5f, radius);
            const float aside = Radians(std::abs(AngleDifference(degrees, leg.bearing)));
            // Taking the maximum lets neighbouring lobes merge without one cutting into the other.
            rim = std::max(rim, Lerp(radius, fillet, Smooth(Progress(halfAngle * 0.5f, halfAngle * 3.5f, aside))));
        }
        return rim;
    }
};

PadShape ShapeOf(const IntersectionProfileSO& profile, const MorvendaRoadIntersection* intersection) {
    PadShape shape{.radius = std::max(profile.padRadius, kSmallestRadius),
                   .fillet = std::max(profile.filletRadius, 0.0f),
                   .skirtWidth = profile.filletRadius > 0 ? profile.filletRadius : kNarrowSkirt,
                   .laneScale = profile.defaultLanesPerLeg * kHalfLane};
    // A roundabout leaves before its roads are read, so it stays a disc but keeps the wide skirt.
    // Other layouts without roads become a disc with the narrow one.
    if (profile.layoutType == IntersectionLayoutType::Roundabout) return shape;
    if (intersection) shape.lobes = intersection->AnalyzeLegs();
    if (shape.lobes.empty()) shape.skirtWidth = kNarrowSkirt;
    return shape;
}

/// `radiusAt` takes degrees from x towards z.
void AddRing(Mesh& mesh, uint32_t points, float height, float uvRadius, const auto& radiusAt) {
    for (uint32_t i = 0; i < points; ++i) {
        const float degrees = 360.0f * i / points;
        const Vec2 direction{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
        const Vec2 point = direction * radiusAt(degrees);
        mesh.positions.emplace_back(point.x, height, point.y);
        // Texture coordinates depend on direction alone, so a lobed rim still maps to a circle.
        mesh.uvs.push_back(direction * uvRadius + 0.5f);
    }
}

// Relies on the vertex order from BuildPadMesh: 0 is the centre, 1 to points the rim, then the
// skirt. The modulo closes the ring: with 32 points, i = 31 gives the fan triangle 0, 1, 32.
void AddFanAndSkirt(Mesh& mesh, uint32_t points) {
    for (uint32_t i = 0; i < points; ++i) mesh.indices.insert(mesh.indices.end(), {0, (i + 1) % points + 1, i + 1});
    for (uint32_t i = 0; i < points; ++i) {
        const uint32_t rim = i + 1, next = (i + 1) % points + 1;
        // The rim edge is walked the opposite way to the fan's, so both face the same side.
        mesh.indices.insert(mesh.indices.end(), {rim, next, rim + points, next, next + points, rim + points});
    }
}

}  // namespace

std::shared_ptr<Mesh> BuildPadMesh(const IntersectionProfileSO* profile, const MorvendaRoadIntersection* intersection,
                                   int segments) {
    if (profile && profile->UsesPrefab()) {
        Log::Info("[MorvendaIntersectionGenerator] Using prebaked prefab, skipping procedural mesh generation");
        return nullptr;
    }
    const PadShape shape = ShapeOf(profile ? *profile : IntersectionProfileSO{}, intersection);
    // Zero or negative counts are raised to 32 before they turn unsigned.
    const uint32_t points = std::max(segments, kFewestSegments);

    auto mesh = std::make_shared<Mesh>();
    mesh->name = "IntersectionPadMesh";
    mesh->positions.emplace_back();
    mesh->uvs.emplace_back(0.5f);
    AddRing(*mesh, points, 0, 0.5f, [&](float degrees) { return shape.RimRadius(degrees); });
    // The outer edge is a circle, so the skirt is widest between roads: by default from 6 m out to
    // 18 m, against 12 m to 18 m at a road.
    AddRing(*mesh, points, -kSkirtDrop, 0.6f, [&](float) { return shape.radius + shape.skirtWidth; });
    AddFanAndSkirt(*mesh, points);
    mesh->normals.assign(mesh->VertexCount(), kUp);
    mesh->RecalculateTangents();
    return mesh;
}

std::shared_ptr<IntersectionProfileSO> SuggestProfile(const MorvendaRoadIntersection* intersection) {
    if (!intersection) return nullptr;
    using enum IntersectionLayoutType;
    const size_t roads = intersection->Attachments().size();
    auto profile = std::make_shared<IntersectionProfileSO>();
    // Three roads give 17.5 m and four give 20 m; none gives 10, raised to 12, and nine or more
    // stop at 32.
    profile->padRadius = Clamp(roads * 2.5f + 10, 12, 32);
    profile->layoutType = roads <= 3 ? T_Junction : roads == 4 ? Cross : Custom;
    return profile;
}

int ComputeRecommendedLanes(const MorvendaSpline* spline, int knotIndex) {
    const RoadData* road = spline ? spline->Object().Get<RoadData>() : nullptr;
    return road ? spline->EvaluateLaneCount(spline->ParameterOfKnot(knotIndex), road->Profile())
                : ProfileOrBare(nullptr).laneCount;
}

}  // namespace gravlin::Morvenda::RoadBuilder::MorvendaIntersectionGenerator
