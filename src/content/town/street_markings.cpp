/*
 * Paints each street and sets out its guides, once the plan and its roads are complete. For each
 * road, MarkStreets cuts the lane stripe into dashes, then builds edge lines and zebra crossings
 * as one mesh, then places guides and removes those inside junctions. The junction radii decide
 * where markings start and stop, and an empty mesh gets no object.
 */
#include "content/kit/kit.h"
#include "content/town/town_parts.h"
#include "world/roads/road_feature_placer.h"
#include "world/roads/road_mesh_builder.h"
#include "world/surfaces.h"

namespace gravlin::town {
namespace {

constexpr float kPaintSeenFrom = 260;  // m
constexpr float kEdgeLinesFrom = 11;   // m of street width

void ShowPaint(SceneObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> paint) {
    MeshRenderer& renderer = Morvenda::ShowMesh(object, std::move(mesh), std::move(paint));
    renderer.castsShadow = false;
    renderer.maxDistance = kPaintSeenFrom;
}

/// The lane stripe, broken into dashes and left out of the junctions.
void PaintCentreLine(const StreetPlan& plan, const roads::RoadData& road) {
    constexpr size_t kQuad = 6, kQuadsPerDash = 3;
    const auto mesh = roads::RoadMeshBuilder::BuildLaneMarkingsMesh(road.Spline(), road.Profile());
    if (!mesh) return;
    // The indices are taken out and only the wanted ones put back; the vertices stay, so the old
    // index values remain valid.
    const std::vector<uint32_t> stripe = std::exchange(mesh->indices, {});
    // Of every three quads the first is kept, which makes one part paint to two parts gap: 60
    // indices give dashes at 0, 18, 36 and 54. Only a dash's first vertex is tested against the
    // junctions, with 3 m to spare. The index count must be a multiple of six.
    for (size_t first = 0; first < stripe.size(); first += kQuad * kQuadsPerDash)
        if (!plan.IsAtJunction(mesh->positions[stripe[first]], 3))
            mesh->indices.insert(mesh->indices.end(), &stripe[first], &stripe[first] + kQuad);
    if (!mesh->indices.empty())
        ShowPaint(road.Object().AddChild("LaneMarkings"), mesh, road.Profile()->markingMaterial);
}

void EdgeLines(MeshBuilder& mesh, const Street& street, float from, float to) {
    constexpr float kLineWidth = 0.16f, kPiece = 5;  // m
    mesh.Paint(palette::kYellow);
    for (const float side : {-1, 1}) {
        // The line's middle lies 0.25 m in from the tarmac's edge. At a width of 12 m it runs from
        // 5.67 to 5.83 m on the right and from -5.83 to -5.67 m on the left; left stays the
        // smaller offset on both sides, so the quads wind the same way.
        const float left = side * (street.width / 2 - 0.25f) - kLineWidth / 2, right = left + kLineWidth;
        // Short pieces let the line follow bends, and the last is cut to fit: 15 to 27 m becomes
        // 15-20, 20-25 and 25-27. Nothing is drawn when the junctions leave no street between
        // them.
        for (float near = from; near < to; near += kPiece) {
            const float far = std::min(near + kPiece, to);
            mesh.Quad(street.At(near, left).position, street.At(far, left).position, street.At(far, right).position,
                      street.At(near, right).position);
        }
    }
}

void ZebraCrossing(MeshBuilder& mesh, const Street& street, float distance) {
    constexpr Vec2 kBar{0.6f, 2.6f};  // m
    mesh.Paint(kWhite);
    // Bars and gaps are equally wide, and the first bar starts one bar's width in from the edge.
    // On 8 m of street the bars are centred at -3.1, -1.9, -0.7, 0.5, 1.7 and 2.9 m.
    for (float offset = kBar.x - street.width / 2 + 0.3f; offset < street.width / 2 - kBar.x; offset += 2 * kBar.x) {
        const Pose bar = street.At(distance, offset);
        mesh.At(ComposeMatrix(bar.position, bar.rotation)).Floor(kBar);
    }
}

void PaintEdgesAndCrossings(const StreetPlan& plan, const Street& street, const roads::RoadData& road) {
    constexpr float kCrossingInset = 2.5f;  // m inside the junction's radius
    const Junction &from = plan.junctions[street.from], &to = plan.junctions[street.to];
    MeshBuilder mesh;
    if (street.width >= kEdgeLinesFrom) EdgeLines(mesh, street, from.radius, street.length - to.radius);
    // With a radius of 15 m the crossing lies 12.5 m from the junction's centre, on the pad and
    // clear of the edge lines, which start at 15 m.
    if (from.IsCrossroads()) ZebraCrossing(mesh, street, from.radius - kCrossingInset);
    if (to.IsCrossroads()) ZebraCrossing(mesh, street, street.length - to.radius + kCrossingInset);
    if (!mesh.IsEmpty())
        ShowPaint(road.Object().AddChild("EdgeMarkings"), mesh.Build(), road.Profile()->markingMaterial);
}

void PlaceGuides(const StreetPlan& plan, const roads::RoadData& road) {
    SceneObject& guides = road.Object().AddChild("Guides");
    roads::RoadFeaturePlacer::PlaceRoadFeatures(road.Spline(), road.Profile(), &guides,
                                                {.centerGuides = true, .sideGuides = true});
    // The placer knows nothing of the plan's junctions here, so guides are set along the whole
    // spline first and weeded out afterwards.
    for (SceneObject* guide : guides.Children())
        if (plan.IsAtJunction(guide->Position())) guide->Destroy();
}

}  // namespace

void MarkStreets(const Town& town) {
    for (size_t i = 0; i < town.roads.size(); ++i) {
        // Roads and streets are paired by index alone, so both lists must keep the same order.
        const roads::RoadData& road = town.roads[i].data;
        PaintCentreLine(town.plan, road);
        PaintEdgesAndCrossings(town.plan, town.plan.streets[i], road);
        PlaceGuides(town.plan, road);
    }
}

}  // namespace gravlin::town
