/*
 * Tests the traffic cars from the inside out: first the bare speed and steering sums, then routes
 * over small checkpoint graphs, then lights, stop lines, junction boxes, spawning and flipped cars
 * in a running scene. The gates map is the road network shared by the routing cases: Graph fills
 * it and RouteFrom reads a route back as a string of letters. Routing cases call Reached and
 * ComputeRoute directly. The trigger cases place volumes and hand-moved hulls, and need RunFor
 * after each change before the scripts have noticed it.
 */
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "vehicles/ai/car_ai.h"
#include "vehicles/traffic/car_ai_controller.h"
#include "vehicles/traffic/car_spawner_script.h"
#include "vehicles/traffic/checker_script.h"
#include "vehicles/traffic/checkpoint_script.h"
#include "vehicles/traffic/intersection_script.h"
#include "vehicles/traffic/stop_script.h"
#include "vehicles/traffic/taxi_script.h"

namespace gravlin {
namespace {

class TrafficTest : public EngineTest {
protected:
    /// Checkpoints named by letters, joined by "AB" pairs.
    void Graph(std::string_view letters, std::initializer_list<std::string_view> links) {
        // A letter given again gets a new checkpoint in place of its old one, while earlier
        // letters stay, so a second Graph call extends the network.
        for (const char letter : letters) gates[letter] = Scene::Create(std::string(1, letter)).Add<CheckpointScript>();
        // Links run one way: "AB" lets a car go from A to B but not back. Both letters must
        // already be in the map, because operator[] would insert an empty reference for an unknown
        // one.
        for (const std::string_view link : links) gates[link[0]]->nextCheckpoints.push_back(gates[link[1]]->Object());
    }

    // Both ends are part of the route, so A to C by way of B reads "ABC". No route at all reads as
    // an empty string.
    std::string RouteFrom(char start, char end) {
        std::string route;
        for (const Ref<SceneObject>& step : TaxiScript::ShortestRoute(gates[start]->Object(), gates[end]->Object()))
            route += step->name;
        return route;
    }

    static CarAIController& Car() { return Scene::CreateWith<CarAIController>("car"); }

    std::map<char, Ref<CheckpointScript>> gates;
};

TEST(TrafficCarTest, SpeedIsMeasuredOverThePhysicsClock) {
    const struct {
        float metres;
        double seconds;
        int previous, kmh;
    } cases[] = {{15, 1.5, 0, 36}, {0.3f, 0.02, 0, 54}, {5, 0, 40, 40}, {5, -0.02, 40, 40}, {0.1f, 0.02, 0, 18}};
    // Metres over seconds times 3.6 gives km/h: 15 m in 1.5 s is 10 m/s, so 36. With a time of
    // zero or less there is nothing to divide by, and the previous reading of 40 is kept.
    for (const auto& c : cases) EXPECT_EQ(CarAIController::SpeedSample(c.metres, c.seconds, c.previous), c.kmh);
}

TEST(TrafficCarTest, SteersTowardItsCheckpointAndNeverFromNothing) {
    const struct {
        Vec3 local;
        float traffic, navigated;
    } cases[] = {
        {{0, 0, 10}, 0, 0}, {{10, 0, 0}, 90, 45}, {{-10, 0, 0}, -90, -45}, {{0, 0, 0}, 0, 0}, {{0, 5, 0}, 0, 0}};
    // A target straight to the right gives the full lock, 90 for traffic cars and the passed 45
    // for the other kind. A zero offset has no direction, and dividing by its length would give
    // NaN, so it must steer straight ahead.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CarAIController::SteerToward(c.local), c.traffic);
        EXPECT_FLOAT_EQ(CarAI::SteerToward(c.local, 45), c.navigated);
    }
    // Sharp turns are slow either way; exactly 15 degrees is not sharp.
    EXPECT_EQ(CarAI::SpeedLimitFor(45, 150), 100);
    EXPECT_EQ(CarAI::SpeedLimitFor(-45, 150), 100);
    EXPECT_EQ(CarAI::SpeedLimitFor(15, 150), 150);
    EXPECT_EQ(CarAI::SpeedLimitFor(-15, 150), 150);
}

TEST_F(TrafficTest, TheTaxiTakesTheRouteWithTheFewestCheckpoints) {
    // From A to C there are two ways, A-B-C with three checkpoints and A-D-E-C with four. F and G
    // lead to each other, so a search from F has to cope with the loop, and nothing leads out of
    // C.
    Graph("ABCDEFG", {"AB", "BC", "AD", "DE", "EC", "FG", "FA", "GF"});
    EXPECT_EQ(RouteFrom('A', 'C'), "ABC");
    // The end just after a fork, and a loop that never reaches the end.
    EXPECT_EQ(RouteFrom('F', 'A'), "FA");
    EXPECT_EQ(RouteFrom('F', 'C'), "FABC");
    EXPECT_EQ(RouteFrom('C', 'A'), "");
    // X and Y lead only to each other, so the search has to end by itself without meeting C, which
    // is still in the map from the first call.
    Graph("XY", {"XY", "YX"});
    EXPECT_EQ(RouteFrom('X', 'C'), "");

    auto& taxi = Car().Object().Add<TaxiScript>();
    taxi.startCheckpoint = gates['A']->Object();
    taxi.endCheckpoint = gates['C']->Object();
    // No link joins A to C directly. This made-up route of two is shorter than the ABC of three
    // that the search finds, so a size of two afterwards means it was kept.
    taxi.bestRoute = {gates['A']->Object(), gates['C']->Object()};
    taxi.ComputeRoute();
    EXPECT_EQ(taxi.bestRoute.size(), 2u) << "a longer route does not replace a shorter one";
}

TEST_F(TrafficTest, ACheckpointHandsOnTheWay) {
    Graph("ABCDE", {"AB", "AC", "BD", "CD"});
    CarAIController& car = Car();
    gates['A']->speedLimit = 40;
    gates['A']->Reached(car);
    EXPECT_EQ(car.speedLimit, 40);
    // A forks, and either branch is a valid choice, so the test accepts both.
    EXPECT_TRUE(car.nextCheckpoint.Get() == &gates['B']->Object() || car.nextCheckpoint.Get() == &gates['C']->Object());

    gates['E']->speedLimit = -1;
    // E appears in no link and so has no next checkpoint. The car is pointed at it first, to show
    // that reaching it leaves the target alone.
    car.nextCheckpoint = gates['E']->Object();
    gates['E']->Reached(car);
    EXPECT_EQ(car.speedLimit, 40) << "-1 keeps the limit";
    EXPECT_EQ(car.nextCheckpoint.Get(), &gates['E']->Object()) << "a dead end stays the target";
}

TEST_F(TrafficTest, ATaxiFollowsItsRouteAndStopsAtItsEnd) {
    // The ways by B and by D are equally long, so the test compares the car's target with the
    // second step of the computed route instead of naming a letter.
    Graph("ABCD", {"AB", "AD", "BC", "DC"});
    CarAIController& car = Car();
    car.taxiMode = true;
    auto& taxi = car.Object().Add<TaxiScript>();
    // Without a route it drives on like any other car.
    gates['A']->Reached(car);
    EXPECT_TRUE(car.nextCheckpoint);

    taxi.startCheckpoint = gates['A']->Object();
    taxi.endCheckpoint = gates['C']->Object();
    taxi.ComputeRoute();
    ASSERT_EQ(taxi.bestRoute.size(), 3u);
    gates['A']->Reached(car);
    EXPECT_EQ(car.nextCheckpoint.Get(), taxi.bestRoute[1].Get());
    // A limit other than zero at the end makes sure that the 0 read below comes from the taxi's
    // stop and not from the checkpoint.
    gates['C']->speedLimit = 30;
    gates['C']->Reached(car);
    EXPECT_EQ(car.speedLimit, 0) << "whatever the end's own limit";
}

TEST_F(TrafficTest, ALightGivesGreenToOneStopLineAtATime) {
    auto& light = Scene::Create("light").Add<IntersectionScript>([&](IntersectionScript& l) {
        for (int i = 0; i < 3; ++i)
            l.stops.push_back(Scene::Create(fmt::format("line{}", i)).Add<StopScript>().Object());
    });
    RunFrames();
    std::string greens;
    for (int tenth = 0; tenth < 160; ++tenth) {
        int green = -1;
        for (int i = 0; i < 3; ++i)
            if (!light.scripts[i]->stop) {
                EXPECT_EQ(green, -1) << "two greens at once";
                green = i;
            }
        // Only a change of green adds a digit, and moments with every line at stop add none.
        if (green >= 0 && (greens.empty() || greens.back() != '0' + green)) greens += static_cast<char>('0' + green);
        RunFor(0.1);
    }
    EXPECT_EQ(greens, "1201") << "five seconds each, from the second";
}

TEST_F(TrafficTest, AGreenLastsWhileACarStandsInItsLine) {
    auto& light = Scene::Create("light").Add<IntersectionScript>([&](IntersectionScript& l) {
        l.stops = {Scene::Create("a").Add<StopScript>().Object(), Scene::Create("b").Add<StopScript>().Object()};
    });
    RunFrames();
    ASSERT_FALSE(light.scripts[1]->stop);
    RunFor(4.5);
    light.scripts[1]->priority = 1;  // as a car staying inside counts itself
    light.scripts[1]->SetEnabled(false);
    // That makes 7.5 s of green, well past the usual five, because the line still counts a car.
    RunFor(3);
    EXPECT_FALSE(light.scripts[1]->stop);
    light.scripts[1]->priority = 0;
    RunFor(0.3);
    EXPECT_TRUE(light.scripts[1]->stop);
    EXPECT_FALSE(light.scripts[0]->stop);
}

/// A traffic car's hull that the test moves by hand.
CarAIController& CarBody(Vec3 at) {
    SceneObject& car = Scene::Create("car", at);
    car.Add<BoxCollider>().size = {1.7f, 1.4f, 4};
    car.Add<RigidBody>([](RigidBody& body) {
        // A kinematic body without gravity neither falls nor gets pushed, so the hull stays where
        // SetPosition puts it, even when two hulls overlap.
        body.isKinematic = true;
        body.useGravity = false;
    });
    return car.Add<CarAIController>();
}

template <class T>
T& Volume(Vec3 at, Vec3 size) {
    SceneObject& volume = Scene::Create("volume", at);
    BoxCollider& box = volume.Add<BoxCollider>();
    // As a trigger the box reports what enters and leaves it without blocking the hulls.
    box.isTrigger = true;
    box.size = size;
    return volume.Add<T>();
}

TEST_F(TrafficTest, AStopLineHoldsTheCarsInItUnlessTheyAreWaitingAlready) {
    StopScript& line = Volume<StopScript>({}, {4, 3, 8});
    CarAIController& held = CarBody({0, 0, 1});
    CarAIController& waiting = CarBody({0, 0, -1});
    // A car that already waits behind something is not held by the line, yet it still counts
    // towards the priority of 2 below.
    waiting.objectDetected = true;
    RunFor(0.1);
    EXPECT_FALSE(held.CheckPointSearch);
    EXPECT_TRUE(waiting.CheckPointSearch);
    EXPECT_EQ(line.priority, 2);
    line.stop = false;
    RunFor(0.1);
    EXPECT_TRUE(held.CheckPointSearch);
    line.stop = true;
    RunFor(0.1);
    // The volume reaches 4 m either way along z, so 30 is well outside. The line is still at stop,
    // so only leaving it can release the car.
    held.Object().SetPosition({0, 0, 30});
    RunFor(0.1);
    EXPECT_TRUE(held.CheckPointSearch) << "let go as it leaves";
    EXPECT_EQ(line.priority, 1);
}

TEST_F(TrafficTest, AJunctionBoxHoldsItsStopLinesUntilTheFirstCarLeaves) {
    CheckerScript& box = Volume<CheckerScript>({}, {10, 3, 10});
    // At 40 m away the line has no car in it, so its stop flag changes only through the box.
    StopScript& line = Volume<StopScript>({0, 0, 40}, {4, 3, 8});
    line.stop = false;
    box.stopScripts = {line};
    CarAIController& first = CarBody({-2, 0, 0});
    CarBody({2, 0, 0});
    RunFor(0.1);
    EXPECT_TRUE(line.stop);
    first.Object().SetPosition({-30, 0, 0});
    RunFor(0.1);
    EXPECT_FALSE(line.stop) << "although the second is still inside";
}

TEST_F(TrafficTest, ASpawnerMakesItsCarsAtItsInterval) {
    // A spawner with nothing to make shares the scene, so a car from it would upset the counts as
    // well as the log.
    auto& empty = Scene::CreateWith<carspawnerscript>("empty");
    empty.numberOfCarsToSpawn = 3;
    auto& spawner = Scene::CreateWith<carspawnerscript>("spawner");
    spawner.cars = {{"Traffic", [](SceneObject& car) { car.Add<CarAIController>(); }}};
    spawner.numberOfCarsToSpawn = 3;
    spawner.timeIntervalBetweenCarsInSeconds = 2;
    spawner.recklessnessMin = 0;
    spawner.recklessnessMax = 10;
    spawner.startingCheckpoint = Scene::Create("start");
    std::vector<int> counts;
    // Each round lasts about a second. With an interval of two seconds the cars come at about 0, 2
    // and 4, which gives 1, 1, 2, 2, 3, 3.
    for (int second = 0; second < 6; ++second) {
        RunFrames();
        counts.push_back(static_cast<int>(Scene::FindAll<CarAIController>().size()));
        RunFor(0.98);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 2, 2, 3, 3}));
    for (const CarAIController* car : Scene::FindAll<CarAIController>()) {
        EXPECT_GE(car->recklessnessThreshold, 0);
        EXPECT_LT(car->recklessnessThreshold, 10);
        EXPECT_EQ(car->nextCheckpoint.Get(), spawner.startingCheckpoint.Get());
    }
    EXPECT_TRUE(log.Has("has no cars to make"));
}

TEST_F(TrafficTest, ACarThatStaysOnItsSideIsRemoved) {
    // Held by Ref because this car is destroyed during the test, and the reference is asked
    // afterwards whether it still exists.
    const Ref<CarAIController> lying = Car();
    lying->Object().SetRotation(AxisRotation(kForward, 90));
    CarAIController& leaning = Car();
    leaning.Object().SetRotation(AxisRotation(kForward, -5));
    CarAIController& roofed = Car();
    roofed.Object().SetRotation(AxisRotation(kForward, 180));
    EXPECT_TRUE(lying->isCarFlipedOver() && roofed.isCarFlipedOver());
    EXPECT_FALSE(leaning.isCarFlipedOver());

    CarAIController& righted = Car();
    righted.Object().SetRotation(AxisRotation(kForward, -60));
    // Four seconds on its side and then upright: time spent tilted must not carry over, or this
    // car would be removed too. The lying car has had 9 s at the first check below and 10.5 s at
    // the second.
    RunFor(4);
    righted.Object().SetRotation({});
    RunFor(5);
    EXPECT_TRUE(lying) << "still within its ten seconds";
    RunFor(1.5);
    EXPECT_FALSE(lying) << "gone after ten";
    EXPECT_TRUE(log.Has("destroyed for flipping over."));
    EXPECT_EQ(Scene::FindAll<CarAIController>().size(), 2u) << "the leaning and the righted car stay";
}

}  // namespace
}  // namespace gravlin
