#include "vehicles/ai/car_ai.h"
#include "platform/navigation/navigation_surface.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"

namespace gravlin {
namespace {

/// A car at the middle of a long road that runs up z and then turns right.
class CarAITest : public EngineTest {
protected:
    void SetUp() override {
        NavigationMesh::Source road;
        road.vertices = {{-5, 0, -100}, {5, 0, -100}, {-5, 0, 40}, {5, 0, 40},
                         {5, 0, 30},    {100, 0, 30}, {5, 0, 40},  {100, 0, 40}};
        road.indices = {0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7};
        road.areas = {0, 0, 0, 0};
        Scene::CreateWith<NavigationSurface>("ground").SetMesh(NavigationMesh::Bake(road, {}));
        car = Scene::CreateWith<CarAI>("car");
        car->NavMeshLayers = {"Walkable"};
        RunFrames();
    }

    SceneObject& Marker(Vec3 at) { return Scene::Create("marker", at); }

    Ref<CarAI> car;
};

TEST_F(CarAITest, ANewPathMustStartWithinItsFieldOfView) {
    EXPECT_TRUE(car->IsPathComplete());
    EXPECT_EQ(car->GetDistanceToCurrentWaypoint(), INFINITY);
    car->ForceNewPath(Marker({0, 0, -60}));
    EXPECT_TRUE(car->waypoints.empty()) << "behind the car";
    car->ForceNewPath(Marker({80, 0, 35}));
    ASSERT_GE(car->waypoints.size(), 3u) << "round the corner";
    EXPECT_NEAR(car->GetDistanceToCurrentWaypoint(), 0, 0.5f);
    EXPECT_LT(Distance(car->waypoints.back(), {80, 0, 35}), 0.5f);
}

TEST_F(CarAITest, WithoutADestinationItPatrolsAndASensorStopIsClearedByANewPath) {
    RunFor(1);
    EXPECT_GE(car->waypoints.size(), 3u) << "a random path round the corner ahead";
    EXPECT_EQ(car->NavMeshLayerBite, 1);
    car->move = false;
    car->ForceClearPath();
    EXPECT_TRUE(car->move);
    EXPECT_TRUE(car->waypoints.empty());
}

TEST_F(CarAITest, ADestinationBehindLeavesItStanding) {
    car->CustomDestination = Marker({0, 0, -60});
    RunFor(1);
    EXPECT_TRUE(car->waypoints.empty());
    EXPECT_FALSE(car->allowMovement);
}

}  // namespace
}  // namespace gravlin
