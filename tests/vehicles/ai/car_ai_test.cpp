#include "vehicles/ai/car_ai.h"
#include "platform/navigation/navigation_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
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

SceneObject& Block(const char* name, Vec3 at, Vec3 size) {
    SceneObject& block = Scene::Create(name, at);
    block.Add<BoxCollider>([&](BoxCollider& box) {
        box.size = size;
        box.center = {0, size.y / 2, 0};
    });
    return block;
}

// A car in the path that it closes on is driven round on the side with room, the side that the path goes on first;
// with room on neither side it waits behind it. A car in the next lane, far ahead, or pulling away as fast as it
// goes, is not in the way.
TEST_F(CarAITest, ACarInThePathIsDrivenRoundOnASideWithRoomOrWaitedBehind) {
    constexpr float kSpeed = 2;  // m/s up the road
    const struct {
        const char* what;
        Vec3 parked;
        std::vector<float> walls;  ///< x of walls along the road
        float parkedSpeed;         ///< m/s up the road
        bool inTheWay;
        float side;
        bool blocked;
    } cases[] = {
        {"just left of the path", {-0.5f, 0, 3.2f}, {}, 0, true, 1, false},
        {"just right of the path", {0.5f, 0, 3.2f}, {}, 0, true, -1, false},
        {"with a wall on its right", {-0.5f, 0, 3.2f}, {3}, 0, true, -1, false},
        {"with walls on both sides", {0, 0, 3.2f}, {-3, 3}, 0, false, 0, true},
        {"in the next lane", {3.2f, 0, 3.2f}, {}, 0, false, 0, false},
        {"far ahead", {0, 0, 25}, {}, 0, false, 0, false},
        {"pulling away as fast", {-0.5f, 0, 3.2f}, {}, kSpeed, false, 0, false},
    };
    RigidBody& own = car->Object().Add<RigidBody>();
    for (const auto& c : cases) {
        car->Object().SetPosition({});
        own.SetVelocity({0, 0, kSpeed});
        car->CustomDestination = Marker({0, 0, 35});
        car->ForceClearPath();
        car->passing = nullptr;
        SceneObject& parked = Block("parked", c.parked, {1.8f, 1.4f, 4.2f});
        RigidBody& body = parked.Add<RigidBody>();
        body.isKinematic = c.parkedSpeed == 0;
        body.SetVelocity({0, 0, c.parkedSpeed});
        std::vector<Ref<SceneObject>> walls;
        for (const float x : c.walls) walls.push_back(Block("wall", {x, 0, 3.2f}, {0.5f, 2, 12}));
        RunFor(0.1);
        EXPECT_EQ(car->passing.Get() == &body, c.inTheWay) << c.what;
        if (c.inTheWay) {
            EXPECT_EQ(car->passSide, c.side) << c.what;
        }
        EXPECT_EQ(car->wayBlocked, c.blocked) << c.what;
        parked.Destroy();
        for (SceneObject* wall : walls) wall->Destroy();
        car->CustomDestination->Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace gravlin
