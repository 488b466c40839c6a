/*
 * Joins roads at a hub: it moves their knots onto the hub or a socket, builds the pad or model
 * there and shortens the roads to meet it. The attachment list drives all of this, and its
 * references are tested before use because a spline may be gone. Positions pass through world
 * space, since each road has its own local space.
 */
#include "world/intersections/morvenda_road_intersection.h"

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "world/intersections/morvenda_intersection_generator.h"
#include "world/roads/road_data.h"
#include "world/surfaces.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

constexpr int kPadSegments = 64;
constexpr Color kBarePadColor{0.25f, 0.25f, 0.26f, 1};

/// The way that the road runs from one of its knots: backwards from the last, else forwards.
Vec3 DirectionAway(const MorvendaSpline& spline, int knotIndex) {
    if (spline.KnotCount() < 2) return kForward;
    // Segments lie between knots, so the last knot's index equals the segment count.
    const bool last = knotIndex == spline.SegmentCount();
    const MorvendaSplineKnot& knot = spline.GetKnots()[knotIndex];
    const Vec3 handle = Normalized(last ? knot.tangentIn : knot.tangentOut);
    // A zero handle has no direction, so the line to the neighbouring knot stands in; that result
    // is not normalized.
    return handle != Vec3{} ? handle : spline.GetKnots()[knotIndex + (last ? -1 : 1)].position - knot.position;
}

}  // namespace

// The match is by spline alone, so a road has one entry here: registering its knot 0 and then its
// knot 5 leaves only knot 5.
void MorvendaRoadIntersection::RegisterSpline(MorvendaSpline* spline, int knotIndex, IntersectionSocket* socket) {
    if (!spline || knotIndex < 0) return;
    const auto existing = std::ranges::find_if(attachments, [&](const auto& known) { return known.spline == spline; });
    (existing == attachments.end() ? attachments.emplace_back() : *existing) = {spline, knotIndex, socket};
    SnapKnotToHub(spline, knotIndex, socket);
}

// Edits a copy of the knot and writes it back through SetKnot. Only the position changes; the
// handles keep their values. An index without a knot is ignored.
void MorvendaRoadIntersection::SnapKnotToHub(MorvendaSpline* spline, int knotIndex,
                                             const IntersectionSocket* socket) const {
    if (!spline || !spline->GetKnot(knotIndex)) return;
    MorvendaSplineKnot knot = *spline->GetKnot(knotIndex);
    knot.position = spline->Object().PointToLocal(socket ? socket->GetWorldPosition() : Object().Position());
    spline->SetKnot(knotIndex, knot);
}

void MorvendaRoadIntersection::SnapAllAttachments() const {
    for (const auto& [spline, knotIndex, socket] : attachments) SnapKnotToHub(spline, knotIndex, socket);
}

// Attachments whose spline or knot no longer exists are skipped, so there may be fewer legs than
// attachments.
std::vector<IntersectionLegInfo> MorvendaRoadIntersection::AnalyzeLegs() const {
    std::vector<IntersectionLegInfo> legs;
    for (const auto& [spline, knotIndex, socket] : attachments) {
        if (!spline || !spline->GetKnot(knotIndex)) continue;
        const SceneObject& road = spline->Object();
        const Vec3 tangent = road.DirectionToWorld(spline->EvaluateTangent(spline->ParameterOfKnot(knotIndex)));
        const Vec3 toHub = Normalized(Object().Position() - road.PointToWorld(spline->GetKnot(knotIndex)->position));
        // Turned into the hub's space, where the pad's rim angles are measured. A road leaving
        // along the hub's z has a bearing of 90 degrees.
        const Vec3 away = Object().DirectionToLocal(road.DirectionToWorld(DirectionAway(*spline, knotIndex)));
        legs.push_back({.spline = spline,
                        .knotIndex = knotIndex,
                        .laneCount = MorvendaIntersectionGenerator::ComputeRecommendedLanes(spline, knotIndex),
                        .approachAngle = SignedAngle(tangent, toHub, kUp),
                        .bearing = Degrees(std::atan2(away.z, away.x))});
    }
    return legs;
}

// Lists each road once, in order of first attachment, even if SetAttachments supplied it at both
// ends.
std::vector<MorvendaSpline*> MorvendaRoadIntersection::GetConnectedSplines() const {
    std::vector<MorvendaSpline*> splines;
    for (const RoadSplineAttachment& attachment : attachments)
        if (attachment.spline && std::ranges::count(splines, attachment.spline.Get()) == 0)
            splines.push_back(attachment.spline);
    return splines;
}

void MorvendaRoadIntersection::GenerateIntersectionGeometry() {
    // The suggestion is stored, so later calls reuse it even if more roads have been attached
    // since.
    if (!profile) profile = MorvendaIntersectionGenerator::SuggestProfile(this);
    // This flag also holds back the ready-made model and the trimming of the roads.
    if (!profile->generatePadMesh) return;
    profile->UsesPrefab() ? BuildModel() : BuildPad();
    TrimAttachedSplineRoads();
}

void MorvendaRoadIntersection::BuildPad() {
    LayGround(EnsurePadRoot("IntersectionPad"),
              MorvendaIntersectionGenerator::BuildPadMesh(Profile(), this, kPadSegments),
              profile->padMaterial ? profile->padMaterial : CreateDefaultMaterial(kBarePadColor));
}

void MorvendaRoadIntersection::BuildModel() {
    SceneObject& root = EnsurePadRoot("IntersectionPrefab");
    // The root is reused, so the previous model has to go or each rebuild would add another on
    // top.
    root.DestroyChildren();
    const SceneObject* model = MorvendaIntersectionGenerator::InstantiateIntersectionPrefab(Profile(), &root);
    // Only reached when UsesPrefab() holds, so there is a model to name.
    Log::Info("[MorvendaRoadIntersection] Instantiated prefab: {}", model->name);
}

// The name counts only when the root is first made; later calls return the same root whatever they
// pass.
SceneObject& MorvendaRoadIntersection::EnsurePadRoot(const char* name) {
    if (!padMeshRoot) padMeshRoot = Object().AddChild(name);
    return *padMeshRoot;
}

// For a 12 m pad this is 0.85 * 12 = 10.2 m; a knot that is not attached here, or a hub without a
// profile, gives 0.
float MorvendaRoadIntersection::TrimAt(const MorvendaSpline& spline, int knotIndex) const {
    const bool attached = std::ranges::any_of(attachments, [&](const RoadSplineAttachment& attachment) {
        return attachment.spline == &spline && attachment.knotIndex == knotIndex;
    });
    return attached && profile ? kTrimShare * profile->padRadius : 0;
}

// Trim sets both ends of a road together, so the other end's hub must be asked as well, or its
// trim would be overwritten with 0.
void MorvendaRoadIntersection::TrimAttachedSplineRoads() const {
    if (!profile) return;
    const auto hubs = Scene::FindAll<MorvendaRoadIntersection>(Inactive::Include);
    for (const MorvendaSpline* spline : GetConnectedSplines()) {
        const auto trimAt = [&](int knotIndex) {
            float trim = TrimAt(*spline, knotIndex);
            // Other hubs count only once they have a pad root. Where several share a knot, the
            // largest trim wins.
            for (const MorvendaRoadIntersection* hub : hubs)
                if (hub->padMeshRoot) trim = std::max(trim, hub->TrimAt(*spline, knotIndex));
            return trim;
        };
        if (auto* road = spline->Object().Get<RoadData>()) road->Trim(trimAt(0), trimAt(spline->SegmentCount()));
    }
}

}  // namespace gravlin::Morvenda::RoadBuilder
