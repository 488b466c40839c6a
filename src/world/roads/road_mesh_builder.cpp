/*
 * Builds the meshes for a road's surface, walls and lane stripes from cross-sections sampled along
 * its spline. Each section adds pairs of vertices, and quads join a pair to its counterpart in the
 * neighbouring section, so vertex order and index arithmetic must change together. In the texture,
 * u is distance along the road divided by the tile size, and v runs from 0 to 1 across a pair.
 */
#include "world/roads/road_mesh_builder.h"

#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"
#include "world/roads/spline_ruler.h"

namespace gravlin::Morvenda::RoadBuilder::RoadMeshBuilder {
namespace {

constexpr float kNegligible = 0.001f;  // m

/// A quad between two cross-sections of a strip, as offsets from the first of its four vertices.
using QuadIndices = std::array<uint32_t, 6>;
// Vertices 0 and 1 belong to this section, 2 and 3 to the next. The two wall quads wind in
// opposite directions, because the walls mirror each other across the road.
constexpr QuadIndices kRoadQuad{0, 2, 1, 1, 2, 3};
constexpr QuadIndices kLeftWallQuad{0, 1, 2, 1, 3, 2};
constexpr QuadIndices kRightWallQuad{1, 0, 2, 1, 2, 3};

struct Sample {
    CrossSection section;
    float u = 0;
};

float ResolveTextureTileSize(const RoadProfileSO& profile, const RoadAppearanceSO* appearance) {
    // The appearance's tile size wins over the profile's. Distances are divided by the result, so
    // it is kept at 0.5 or more.
    return std::max(appearance ? appearance->textureTileSize : profile.textureTileSize, 0.5f);
}

void AddPair(Mesh& mesh, Vec3 first, Vec3 second, float u) {
    mesh.positions.insert(mesh.positions.end(), {first, second});
    mesh.uvs.insert(mesh.uvs.end(), {{u, 0}, {u, 1}});
}

/// `edges` gives a cross-section's two vertices.
void AddStrip(Mesh& mesh, std::span<const Sample> samples, const QuadIndices& quad, const auto& edges) {
    for (const Sample& sample : samples) {
        // Indices go in before this section's vertices, so `VertexCount()` is the number its first
        // vertex is about to get. Offsets 2 and 3 name the pair added on the next turn, which is
        // why the last section starts no quad. Three sections give 6 vertices and 12 indices.
        if (&sample != &samples.back())
            for (const uint32_t offset : quad) mesh.indices.push_back(mesh.VertexCount() + offset);
        const auto [first, second] = edges(sample.section);
        AddPair(mesh, first, second, sample.u);
    }
}

void AddWall(Mesh& mesh, std::span<const Sample> samples, float side, float height) {
    AddStrip(mesh, samples, side < 0 ? kLeftWallQuad : kRightWallQuad, [&](const CrossSection& section) {
        // The foot lies on the road's edge but gets a vertex of its own, since v starts at 0 there
        // while the road's right edge has 1.
        const Vec3 foot = section.Across(side * section.halfWidth);
        return std::pair{foot, foot + section.up * height};
    });
}

}  // namespace

std::shared_ptr<Mesh> BuildRoadMesh(const MorvendaSpline* spline, const RoadProfileSO* profile,
                                    const RoadAppearanceSO* appearance, bool includeBarrierWalls,
                                    float startOffsetMeters, float endOffsetMeters) {
    if (!spline || !profile) return nullptr;
    const float length = spline->Length();
    // Also turns away a spline without spans, whose length is 0, and keeps the divisions below
    // from meeting zero or NaN.
    if (!std::isfinite(length) || length <= kNegligible) return nullptr;

    // On a 200 m road, offsets of 20 and 30 m give 0.1 and 0.85. Negative offsets are clamped, so
    // they never extend the road.
    float from = Clamp01(startOffsetMeters / length);
    float to = Clamp01(1 - endOffsetMeters / length);
    // Offsets that meet or overlap are both ignored: 6 m off each end of a 10 m road gives 0.6 and
    // 0.4, so the whole road is built.
    if (to <= from + 0.001f) {
        from = 0;
        to = 1;
    }
    const int steps = StepsAlong(length * (to - from), profile->segmentLength, 2);
    const SplineRuler ruler(*spline);
    const float tileSize = ResolveTextureTileSize(*profile, appearance);
    std::vector<Sample> samples;
    samples.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const float t = Lerp(from, to, float(i) / steps);
        // The same samples serve the surface and both walls, so their edges line up and share u.
        samples.push_back({CrossSection::At(*spline, profile, t), ruler.DistanceAt(t) / tileSize});
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->name = spline->Object().name + "_RoadMesh";
    AddStrip(*mesh, samples, kRoadQuad, [](const CrossSection& section) {
        return std::pair{section.Across(-section.halfWidth), section.Across(section.halfWidth)};
    });
    if (includeBarrierWalls && profile->barrierHeight > kNegligible)
        for (const float side : {-1.0f, 1.0f}) AddWall(*mesh, samples, side, profile->barrierHeight);
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> BuildLaneMarkingsMesh(const MorvendaSpline* spline, const RoadProfileSO* profile,
                                            const RoadAppearanceSO* appearance) {
    if (!spline || !profile || spline->KnotCount() < 2) return nullptr;
    const int steps = StepsAlong(spline->Length(), profile->segmentLength, 2);
    const SplineRuler ruler(*spline);
    const float tileSize = ResolveTextureTileSize(*profile, appearance);
    const float halfStripe = profile->centerLineWidth * 0.5f;

    auto mesh = std::make_shared<Mesh>();
    mesh->name = spline->Object().name + "_LaneMarkings";
    int previousStripes = 0;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        const CrossSection section = CrossSection::At(*spline, profile, t);
        // Stripes lie between lanes, so there is one fewer than there are lanes.
        const int stripes = std::max(spline->EvaluateLaneCount(t, profile) - 1, 0);
        for (int stripe = 0; stripe < stripes; ++stripe) {
            // Both must be read before `AddPair` grows the mesh. Going back two vertices for each
            // stripe of the previous section lands on the same stripe there: with two stripes a
            // section, stripe 1 of the second section has `here` = 6 and `before` = 2.
            const uint32_t here = mesh->VertexCount(), before = here - 2 * previousStripes;
            // A stripe absent from the previous section only sets down its vertices and is joined
            // from the next section on. This also covers the first section, where the previous
            // count is 0.
            if (stripe < previousStripes)
                mesh->indices.insert(mesh->indices.end(), {before, here, before + 1, before + 1, here, here + 1});
            const float offset = profile->laneWidth * (stripe + 1) - section.halfWidth;
            AddPair(*mesh, section.Across(offset - halfStripe), section.Across(offset + halfStripe),
                    ruler.DistanceAt(t) / tileSize);
        }
        // Updated only after the whole row, as each stripe in it needs the previous section's
        // count.
        previousStripes = stripes;
    }
    // A road with one lane throughout has no stripes, and the caller gets null rather than an
    // empty mesh.
    if (mesh->positions.empty()) return nullptr;
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace gravlin::Morvenda::RoadBuilder::RoadMeshBuilder
