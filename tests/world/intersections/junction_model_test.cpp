/*
 * Checks how a junction is dressed from a ready-made model and how roads fasten to it.
 * JunctionModel supplies a template whose pieces carry a part type, and the hub turns it into
 * children once a profile is set and its geometry is generated. Sockets are then read from the
 * generated root, so generation has to come before a road is registered at one. The second test
 * needs no model: it varies the number of attachments and reads the profile suggested for them.
 */
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "world/intersections/intersection_mesh_part.h"
#include "world/intersections/morvenda_intersection_generator.h"
#include "world/intersections/morvenda_road_intersection.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

using Part = IntersectionMeshPart::PartType;

/// A ready-made junction: tarmac, two kerbs, a traffic light that keeps its own paint, and a socket to the east.
std::shared_ptr<ObjectTemplate> JunctionModel(const std::shared_ptr<Material>& ownPaint) {
    // The material is captured by value, so the template keeps it alive for as long as it can be
    // instantiated.
    return std::make_shared<ObjectTemplate>(ObjectTemplate{"Junction", [ownPaint](SceneObject& model) {
        // Captures by reference, which holds because it is called only while the template's
        // function runs.
        const auto piece = [&](const char* name, Part type) {
            SceneObject& object = model.AddChild(name);
            object.Add<MeshRenderer>().SetMainMaterial(ownPaint);
            object.Add<IntersectionMeshPart>().partType = type;
        };
        piece("Asphalt", Part::Asphalt);
        piece("Curb_North", Part::Curbs);
        piece("Curb_South", Part::Curbs);
        piece("TrafficLight_1", Part::Traffic);
        model.AddChild("Socket_East", {10, 0, 0}).Add<IntersectionSocket>();
    }});
}

class JunctionModelTest : public EngineTest {
protected:
    // The name must exist below the hub, for the result is dereferenced unchecked. Pieces that are
    // switched off are found too.
    SceneObject& Piece(const char* name) const { return *hub.Object().FindDescendant(name); }
    std::shared_ptr<Material> MaterialOf(const char* name) const {
        return Piece(name).Get<MeshRenderer>()->MainMaterial();
    }

    MorvendaRoadIntersection& hub = Scene::CreateWith<MorvendaRoadIntersection>("Hub");
};

TEST_F(JunctionModelTest, AModelTakesTheProfilesMaterialsAndOnlyTheChosenOptionalParts) {
    hub.Object().SetPosition({100, 0, 0});
    const auto ownPaint = MakeMaterial({.name = "Own"});
    // The one enabled part is spelt in lower case while the piece is Curb_North. Curb_South and
    // the traffic light are not listed and are switched off; the asphalt is not listed either but
    // stays on.
    auto profile = std::make_shared<IntersectionProfileSO>(
        IntersectionProfileSO{.meshSource = IntersectionMeshSource::Prefab,
                              .intersectionPrefab = JunctionModel(ownPaint),
                              .asphaltMaterial = MakeMaterial({.name = "Asphalt"}),
                              .curbMaterial = MakeMaterial({.name = "Kerb"}),
                              .enabledParts = {"curb_north"}});
    hub.SetProfile(profile);
    EXPECT_FALSE(MorvendaIntersectionGenerator::BuildPadMesh(profile.get(), &hub, 64)) << "no pad under a model";

    hub.GenerateIntersectionGeometry();
    ASSERT_TRUE(hub.PadMeshRoot());
    EXPECT_EQ(hub.PadMeshRoot()->name, "IntersectionPrefab");
    ASSERT_EQ(hub.PadMeshRoot()->Children().size(), 1u);
    EXPECT_EQ(hub.PadMeshRoot()->Children().front()->name, "Junction_Instance");
    EXPECT_EQ(MaterialOf("Asphalt"), profile->asphaltMaterial);
    EXPECT_EQ(MaterialOf("Curb_North"), profile->curbMaterial);
    // The profile gives no material for traffic parts, so the light keeps the paint it came with,
    // even while inactive.
    EXPECT_EQ(MaterialOf("TrafficLight_1"), ownPaint);
    EXPECT_TRUE(Piece("Curb_North").IsActive()) << "named in any case";
    EXPECT_FALSE(Piece("Curb_South").IsActive());
    EXPECT_FALSE(Piece("TrafficLight_1").IsActive());
    EXPECT_TRUE(Piece("Asphalt").IsActive());

    // A road that ends at the model's socket ends there, whatever its own object's place.
    auto& road = Scene::Create("Road", {0, 0, 50}).Add<MorvendaSpline>();
    road.SetKnots({{.position = {}}, {.position = {5, 0, 5}}});
    const auto sockets = MorvendaIntersectionGenerator::GetIntersectionSockets(hub.PadMeshRoot());
    ASSERT_EQ(sockets.size(), 1u);
    hub.RegisterSpline(&road, 1, sockets.front());
    // Knots are stored in the road's own space. The socket is at 100 + 10 = 110 in the world, and
    // the road's object stands at z = 50, which makes (110, 0, -50).
    EXPECT_NEAR(Distance(road.GetKnot(1)->position, Vec3{110, 0, -50}), 0, 1e-4f);
    // Without a socket the knot goes to the hub's own position, and the road's earlier attachment
    // at knot 1 is replaced, not joined by a second.
    hub.RegisterSpline(&road, 0);
    ASSERT_EQ(hub.Attachments().size(), 1u) << "one attachment for each road";
    EXPECT_EQ(hub.Attachments().front().knotIndex, 0);
    EXPECT_NEAR(Distance(road.GetKnot(0)->position, Vec3{100, 0, -50}), 0, 1e-4f);
}

TEST_F(JunctionModelTest, TheSuggestedPadGrowsWithTheRoadsThatMeetThere) {
    // The radii fit 10 m plus 2.5 m a road, held between 12 and 32: three roads give 17.5, none
    // gives 10 raised to 12, and nine give 32.5 cut to 32.
    const struct {
        int roads;
        float radius;
        IntersectionLayoutType layout;
    } cases[] = {{0, 12, IntersectionLayoutType::T_Junction},
                 {3, 17.5f, IntersectionLayoutType::T_Junction},
                 {4, 20, IntersectionLayoutType::Cross},
                 {9, 32, IntersectionLayoutType::Custom}};
    for (const auto& [roads, radius, layout] : cases) {
        // Default attachments name no road, so the suggestion rests on their number alone.
        hub.SetAttachments(std::vector<RoadSplineAttachment>(roads));
        const auto suggested = MorvendaIntersectionGenerator::SuggestProfile(&hub);
        ASSERT_TRUE(suggested);
        EXPECT_EQ(suggested->padRadius, radius) << roads;
        EXPECT_EQ(suggested->layoutType, layout) << roads;
        EXPECT_EQ(suggested->defaultLanesPerLeg, 2);
    }
    EXPECT_FALSE(MorvendaIntersectionGenerator::SuggestProfile(nullptr));
}

}  // namespace
}  // namespace gravlin::Morvenda::RoadBuilder
