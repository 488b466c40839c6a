/*
 * Feeds a rollback detector and a movement counter with a car whose velocity and position the
 * tests set themselves. Each step places the car, calls Tick, and lets subscribed callbacks
 * collect what was reported. Only the movement test lets game time pass, because its counter
 * spaces movements in time.
 */
#include "driving_school/detectors/movement_counter.h"
#include "driving_school/detectors/rollback_detector.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::DrivingSchool {
namespace {

/// A learner car that the test moves by hand: its object stays inactive, so nothing else drives it.
class DetectorTest : public EngineTest {
protected:
    void SetUp() override {
        SceneObject& object = Scene::Create("car");
        object.SetActive(false);
        car = object.Add<VehicleController>();
        body = object.Add<RigidBody>();
    }

    /// The car moves at `speed` m/s along its nose, and stands `behind` metres back from where it was armed.
    void Roll(float speed, float behind) {
        // The velocity follows the nose up the slope, while the position moves along the level
        // heading, so `behind` is a horizontal distance.
        body->SetVelocity(car->Object().Forward() * speed);
        car->Object().SetPosition(-Normalized(Flat(car->Object().Forward())) * behind);
    }

    Ref<VehicleController> car;
    Ref<RigidBody> body;
};

TEST_F(DetectorTest, ARollbackFailsOnceAndOnlyOnAHillAfterPullingAway) {
    struct Case {
        const char* what;
        float slope;  ///< degrees, nose up
        bool pulledAway;
        std::vector<float> reported;  ///< the distances of the fail, at most one
    };
    const Case cases[] = {
        {"a hill start that rolls back past the line", 8, true, {0.31f}},
        {"rolling back before ever pulling away", 8, false, {}},
        {"the same on nearly level ground", 3, true, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        car->Object().SetPosition({});
        // A negative turn about x lifts the nose, hence the minus sign.
        car->Object().SetRotation(AxisRotation({1, 0, 0}, -test.slope));
        RollbackDetector detector;
        std::vector<float> rollbacks, fails;
        detector.OnRollbackDetected.Subscribe(this, [&](float metres) { rollbacks.push_back(metres); });
        detector.OnFailThresholdExceeded.Subscribe(this, [&](float metres) { fails.push_back(metres); });
        detector.Arm({}, car->Object().Forward());

        // The body keeps its velocity from the case before. Without this call the second case's
        // first tick therefore already sees the car rolling backward, still at its starting point.
        if (test.pulledAway) Roll(1, 0);
        detector.Tick(*car);
        // In the first case 0.1 m is reported as a rollback only, 0.31 m also fails, and 0.6 m
        // must not fail a second time.
        for (const float behind : {0.1f, 0.31f, 0.6f}) {
            Roll(-0.5f, behind);
            detector.Tick(*car);
        }
        ASSERT_EQ(fails.size(), test.reported.size());
        if (!fails.empty()) {
            EXPECT_NEAR(fails[0], test.reported[0], 1e-3);
        }
        // The 5 merely parts the 8 degree cases from the 3 degree one.
        EXPECT_EQ(rollbacks.size(), test.pulledAway && test.slope >= 5 ? 3u : 0u);
    }
}

TEST_F(DetectorTest, ARollbackIsMeasuredAlongTheCarWhenItWasArmedFacingStraightUp) {
    car->Object().SetRotation(AxisRotation({1, 0, 0}, -20));
    RollbackDetector detector;
    float failedAt = 0;
    detector.OnFailThresholdExceeded.Subscribe(this, [&](float metres) { failedAt = metres; });
    // Straight up has no level part to measure along, so the half metre rolled back below shows
    // only if the detector takes the car's own heading instead.
    detector.Arm({}, kUp);
    Roll(1, 0);
    detector.Tick(*car);
    Roll(-1, 0.5f);
    detector.Tick(*car);
    EXPECT_GT(failedAt, 0.4f);
}

TEST_F(DetectorTest, MovementsAreCountedOncePerChangeOfDirectionAndSpaced) {
    MovementCounter counter(3);
    std::vector<int> counted;
    int limits = 0;
    counter.OnMovementRegistered.Subscribe(this, [&](int total, int) { counted.push_back(total); });
    counter.OnMovementLimitExceeded.Subscribe(this, [&] { ++limits; });
    const auto drive = [&](float speed, double seconds) {
        body->SetVelocity(kForward * speed);
        // Ten steps of 0.1 add up to slightly less than 1, so without the small allowance a drive
        // of 1 s would tick eleven times.
        for (double waited = 0; waited < seconds - 1e-6; waited += 0.1) {
            counter.Tick(*car);
            RunFor(0.1);
        }
    };

    drive(0.5f, 1);  // creeping is no movement
    EXPECT_TRUE(counted.empty());
    drive(2, 0.3);
    drive(-2, 0.3);  // too soon after pulling off: counted once 0.4 s have passed
    EXPECT_EQ(counted, (std::vector<int>{1, 2}));
    EXPECT_EQ(counter.CurrentDirection, MovementCounter::Direction::Reverse);
    drive(2, 0.5);
    drive(-2, 0.5);
    EXPECT_EQ(counted, (std::vector<int>{1, 2, 3, 4}));
    // Four movements against a limit of 3 raise the event a single time.
    EXPECT_EQ(limits, 1);

    // A limit of 0 turns counting off: 3 m/s is faster than the 2 m/s counted above, yet nothing
    // is registered.
    MovementCounter off(0);
    off.OnMovementRegistered.Subscribe(this, [&](int total, int) { counted.push_back(total); });
    body->SetVelocity(kForward * 3.0f);
    off.Tick(*car);
    EXPECT_EQ(off.TotalMovements, 0);
}

}  // namespace
}  // namespace gravlin::DrivingSchool
