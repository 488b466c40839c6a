/*
 * Checks when the world grid switches the renderer and the collider of the ground on and off. The
 * two are read separately because they follow different needs: a camera nearby makes ground
 * visible, while a physics body is enough to keep it solid. The fixture lays the roads first, then
 * creates the grid and lets half a second pass for its updates, which do not come on each frame.
 */
#include "world/visibility/morvenda_world_chunk_manager.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "world/surfaces.h"
#include "world/visibility/morvenda_billboard.h"

namespace gravlin::Morvenda::RoadBuilder {
namespace {

/// Two stretches of road, one under the camera and one 2 km away, with a grid over them.
class VisibilityGridTest : public EngineTest {
protected:
    void SetUp() override {
        Camera& camera = Scene::Create("Camera", {0, 2, 0}).Add<Camera>();
        camera.Object().SetTag(Camera::kMainTag);
        for (SceneObject* road : {&nearRoad, &aheadRoad, &farRoad}) {
            auto mesh = std::make_shared<Mesh>();
            for (const float z : {-20.0f, 20.0f})
                for (const float x : {-5.0f, 5.0f}) mesh->positions.push_back({x, 0, z});
            AddGridTriangles(*mesh, 1, 1);
            LayGround(*road, mesh, nullptr);
        }
        // Created after the roads have their meshes and colliders, so that the grid finds them
        // when it starts.
        Scene::CreateWith<MorvendaWorldChunkManager>("Grid");
        RunFor(0.5);
    }

    static bool Shows(const SceneObject& road) { return road.Get<MeshRenderer>()->IsEnabled(); }
    static bool IsSolid(const SceneObject& road) { return road.Get<MeshCollider>()->IsEnabled(); }

    // The body starts 1 m above the road. Its box is 1 m high, so it comes to rest with its centre
    // about 0.5 m up, and a tolerance of 0.6 around 1 accepts both heights.
    RigidBody& CarOnTheFarRoad() {
        RigidBody& body = Scene::Create("Traffic", farRoad.Position() + kUp).Add<RigidBody>();
        body.Object().Add<BoxCollider>().size = {2, 1, 4};
        return body;
    }

    SceneObject& nearRoad = Scene::Create("Road_near");
    /// Past the far band, in view.
    SceneObject& aheadRoad = Scene::Create("Road_ahead", {0, 0, 520});
    SceneObject& farRoad = Scene::Create("Road_far", {2000, 0, 0});
};

TEST_F(VisibilityGridTest, TheGroundStaysUnderEveryCarWithOrWithoutACamera) {
    EXPECT_TRUE(Shows(nearRoad) && IsSolid(nearRoad));
    EXPECT_FALSE(Shows(farRoad) || IsSolid(farRoad));

    RigidBody& car = CarOnTheFarRoad();
    RunFrames();
    EXPECT_TRUE(IsSolid(farRoad)) << "at once, before the grid's own update";
    EXPECT_FALSE(Shows(farRoad));
    RunFor(2);
    // Without ground, two seconds of free fall would take it some 20 m down.
    EXPECT_NEAR(car.Object().Position().y, 1, 0.6f) << "the car stands on the road";

    Camera::Main()->Object().Destroy();
    RunFor(1);
    EXPECT_TRUE(IsSolid(farRoad)) << "a server has no camera";
    EXPECT_NEAR(car.Object().Position().y, 1, 0.6f);

    // With neither camera nor body near, the collider must go off again.
    car.Object().Destroy();
    RunFor(1);
    EXPECT_FALSE(IsSolid(farRoad));
}

TEST_F(VisibilityGridTest, EveryCameraSeesItsOwnSurroundings) {
    // This camera has no main tag, so the grid must look at more than the main one. The near road
    // still shows for the first camera.
    Scene::Create("Player 2's camera", farRoad.Position() + Vec3{0, 3, -30}, Facing(kForward)).Add<Camera>();
    RunFor(0.5);
    EXPECT_TRUE(Shows(farRoad) && IsSolid(farRoad));
    EXPECT_TRUE(Shows(nearRoad));
}

TEST_F(VisibilityGridTest, AFarCellShowsOnlyItsBillboardTurnedToTheCamera) {
    EXPECT_FALSE(Shows(aheadRoad));
    EXPECT_TRUE(Scene::FindAll<MorvendaBillboard>().empty()) << "none without a material";

    // The material must be in place before the grid is built, hence the second initialisation.
    MorvendaWorldChunkManager::Instance()->billboardMaterial = MakeMaterial({.name = "Distance"});
    MorvendaWorldChunkManager::Instance()->InitializeChunkGrid();
    RunFor(0.5);
    EXPECT_FALSE(Shows(aheadRoad));
    int shown = 0;
    for (MorvendaBillboard* billboard : Scene::FindAll<MorvendaBillboard>()) {
        const SceneObject& quad = billboard->Object();
        if (!quad.Get<MeshRenderer>()->IsEnabled()) continue;
        ++shown;
        // A centre 40 m aside means cells 80 m wide. The road spans z = 500 to 540, inside row 6
        // from 480 to 560, and x = -5 to 5, across the border at 0, which makes two cells.
        EXPECT_TRUE(quad.Parent()->name.ends_with("_6")) << quad.Parent()->name << " is not a far cell";
        // The road is 10 by 40 m and flat; the cell's centre lies 40 m to one side of it.
        EXPECT_EQ(quad.LocalScale(), (Vec3{12, 1, 12}));
        const Vec3 toQuad = Normalized(quad.Position() - Camera::Main()->Object().Position());
        // Forward points away from the camera, as the visible side faces back along it; 0.999
        // allows about 2.5 degrees.
        EXPECT_GT(Dot(quad.Forward(), toQuad), 0.999f) << "its front to the camera";
    }
    EXPECT_EQ(shown, 2) << "one for each cell that the road crosses";
}

}  // namespace
}  // namespace gravlin::Morvenda::RoadBuilder
