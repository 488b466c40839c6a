/*
 * Checks that built solids are closed and face outward, by comparing the volume they enclose with
 * a known figure, and that placing the same mesh twice builds it once, or not at all in a headless
 * engine.
 */
#include "content/kit/mesh_builder.h"

#include "content/kit/place.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

/// Right only for a closed mesh whose every face looks outward.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]];
        const Vec3 area = Cross(b - a, mesh.positions[mesh.indices[i + 2]] - a);
        EXPECT_GT(Dot(area, mesh.normals[mesh.indices[i]]), 0) << "a normal disagrees with its face";
        // Adds the signed volume of the tetrahedron between the face and the origin. Faces turned
        // towards the origin subtract, so for a closed mesh it does not matter where the origin
        // lies.
        volume += Dot(a, area) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardEvenWhenMirrored) {
    struct Solid {
        const char* name;
        float volume;
        kit::Model model;
    };
    // Round shapes are judged by their flat sides: the tube's twelve sides at radius 1 enclose 12
    // / 2 * sin 30° = 3, and a length of 2 makes 6, where a true cylinder has 6.28.
    const Solid solids[] = {
        {"box", 6,
         [](MeshBuilder& m) {
             m.Box({1, 2, 3});
         }},
        {"bevelled box", 5.9f,
         [](MeshBuilder& m) {
             m.Box({1, 2, 3}, 0.1f);
         }},
        {"cylinder", 6, [](MeshBuilder& m) { m.Cylinder(1, 2); }},
        {"lathe of flat pieces", 6,
         [](MeshBuilder& m) {
             m.Group([&] { m.Lathe({{0, 0}, {1, 0}}).Lathe({{1, 0}, {1, 2}}).Lathe({{1, 2}, {0, 2}}); });
         }},
        {"concave extrusion", 6,
         [](MeshBuilder& m) {
             m.Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2);
         }},
        {"tube", 6,
         [](MeshBuilder& m) {
             m.Tube({{0, 0, 1}, {0, 0, 0}, {0, 0, -1}}, 1, 12);
         }},
        {"blob", 4.15f, [](MeshBuilder& m) { m.Blob(Vec3{1}, 0, 0, 32); }},
    };
    for (const Solid& solid : solids) {
        SCOPED_TRACE(solid.name);
        MeshBuilder builder;
        // The mirrored copy doubles the volume. Mirroring reverses the winding, so without a
        // correction the copy would count as negative and a box would sum to about 0, not 12.
        builder.BothSides([&] { solid.model(builder.At({5, 3, 1}, {10, 20, 30})); });
        EXPECT_NEAR(Volume(*builder.Build()), 2 * solid.volume, 0.1f);
    }
}

TEST(Place, BuildsAMeshOnceAndNeverWhenHeadless) {
    for (const auto& [mode, expected] : {std::pair{EngineMode::Undrawn, 1}, std::pair{EngineMode::Headless, 0}}) {
        TestEngine engine({.mode = mode});
        int builds = 0;
        SceneObject& yard = Scene::Create("Yard");
        // Two calls with the same names must share one build yet add two renderers.
        for (int i = 0; i < 2; ++i) kit::Place(yard, "Crate", "Crate", [&](MeshBuilder&) { ++builds; });
        EXPECT_EQ(builds, expected);
        EXPECT_EQ(yard.GetAllBelow<MeshRenderer>().size(), 2u * expected);
    }
}

}  // namespace
}  // namespace gravlin
