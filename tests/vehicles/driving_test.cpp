// What the car tells its listeners, how it stands while frozen, and whose hands drive it.

#include "content/cars/cars.h"
#include "content/content.h"
#include "game_state/preference_keys.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"
#include "support/hands.h"
#include "vehicles/handling/test_drive.h"
#include "vehicles/profiles/vehicle_customizer.h"
#include "vehicles/split_screen/split_screen_input_manager.h"

namespace gravlin {
namespace {

class DrivingTest : public EngineTest {
protected:
    // The constructor runs before each test body, so the content is registered by the time
    // FirstCar asks for a profile.
    DrivingTest() { RegisterContent(); }

    static VehicleController& FirstCar() {
        const auto profile = AllCarProfiles()[0];
        SceneObject& car = Scene::Instantiate(profile->gameplayPrefab);
        // The profile goes on while the car is still to be switched on, the same order as the
        // handling trials use in MakeCar.
        car.Get<VehicleCustomizer>()->ApplyProfile(profile);
        car.SetActive(true);
        return *car.Get<VehicleController>();
    }

    /// Writes down every event of the car, one line each, with the step it came in.
    void Listen(VehicleController& car) {
        // Each subscription keeps its own copy of this lambda, so it outlives Listen. It holds the
        // fixture by pointer and reads the step when the event comes, not when the listener is
        // added.
        const auto note = [this](std::string what) { heard.push_back(fmt::format("{} {}", step, what)); };
        car.OnDriftEnter.Subscribe(this, [note] { note("drift enter"); });
        car.OnDriftExit.Subscribe(this, [note] { note("drift exit"); });
        car.OnBurnoutStart.Subscribe(this, [note] { note("burnout start"); });
        // Ticks are counted and kept out of the list, because one line for each step of a burnout
        // would bury the events whose order is checked.
        car.OnBurnoutTick.Subscribe(this, [this] { ++ticks; });
        car.OnBurnoutEnd.Subscribe(this, [note] { note("burnout end"); });
        car.OnDirectionChange.Subscribe(this, [note](int sign) { note(fmt::format("direction {:+}", sign)); });
        car.OnNearMiss.Subscribe(this, [note] { note("near miss"); });
    }

    /// Drives step by step, counting the steps since listening began.
    void Steps(TestDrive& drive, Keys keys, int count) {
        // The step goes up only after its drive has returned, so an event raised in the first
        // driven step is marked 1. The count runs on from one call to the next within a test.
        for (int i = 0; i < count; ++i, ++step) drive.Drive(keys, Time::kPhysicsStep);
    }

    std::vector<std::string> heard;
    int ticks = 0;
    int step = 1;
    Hands hands{*this};
};

TEST_F(DrivingTest, ABurnoutStartsInItsSecondStepTicksThroughoutAndEndsOnceItHasFaded) {
    TestDrive drive(*this, FirstCar);
    Listen(drive.car);
    Steps(drive, {.throttle = 1, .brake = true}, 1);
    EXPECT_FALSE(drive.car.isBurningOut);
    Steps(drive, {.throttle = 1, .brake = true}, 49);
    EXPECT_TRUE(drive.car.isBurningOut);
    // Standing all but still, it smokes and lays rubber as it never would in a drift this slow.
    ASSERT_EQ(drive.car.driftTrailRenderers.size(), 2u);
    // The size check above must stop the test when it fails, since an empty list would pass this
    // loop with nothing looked at.
    for (const TrailRenderer* trail : drive.car.driftTrailRenderers) {
        EXPECT_TRUE(trail->emitting);
        EXPECT_GE(trail->startWidth, 0.0675f);
    }
    for (const ParticleSystem* smoke : drive.car.tireSmokeEffects) EXPECT_TRUE(smoke->emitting);
    // These are steps 51 to 80, which leaves room for the fade to finish at step 66 and for the
    // smoke to be seen off after it.
    Steps(drive, {}, 30);
    EXPECT_FALSE(drive.car.isBurningOut);
    for (const ParticleSystem* smoke : drive.car.tireSmokeEffects) EXPECT_FALSE(smoke->emitting);

    // Held for 50 steps; the full intensity fades in 0.3 s, which is 15 more steps of burning out.
    EXPECT_EQ(heard, (std::vector<std::string>{"2 burnout start", "66 burnout end"}));
    // From step 2 to step 66 is 64 steps, so the ticks take in one of the two end steps but not
    // both.
    EXPECT_EQ(ticks, 64);
}

TEST_F(DrivingTest, ADriftEntersOnceReportsEachFlipOfTheWheelAndForgetsItsSideWhenItEnds) {
    TestDrive drive(*this, FirstCar);
    drive.Launch(60);
    // Listening starts after the launch, so nothing raised while the car is brought up to speed is
    // written down.
    Listen(drive.car);
    Steps(drive, {.steer = -1, .throttle = 1, .drift = true}, 150);
    Steps(drive, {.steer = 1, .throttle = 1, .drift = true}, 100);
    Steps(drive, {.throttle = -1, .brake = true}, 150);
    ASSERT_FALSE(drive.car.isDrifting);
    // A new drift to the left is no change of direction: the last one ended to the right.
    drive.Launch(60);
    // Launch does not go through Steps, so the step count stands still during it and this drift
    // begins at step 401: 1 + 150 + 100 + 150.
    Steps(drive, {.steer = -1, .throttle = 1, .drift = true}, 100);

    std::vector<std::string> drifts;
    // Cuts off the number and the space, so that "151 direction +1" becomes "direction +1" and the
    // order can be compared without exact timing.
    for (const std::string& line : heard) drifts.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(drifts, (std::vector<std::string>{"drift enter", "direction +1", "drift exit", "drift enter"}));
    // Reading stops at the space, which leaves the step number. The steer key turns right at step
    // 151, so the flip may come in steps 151 to 159, at most nine steps with the key held over.
    const int flip = std::stoi(heard.at(1));
    EXPECT_GT(flip, 150);
    EXPECT_LT(flip, 160);
}

TEST_F(DrivingTest, AFrozenCarBrakesLightlyRaisesNothingAndThenCarriesOnItsDrift) {
    TestDrive drive(*this, FirstCar);
    VehicleController& car = drive.car;
    drive.Launch(60);
    drive.Drive({.steer = 1, .throttle = 1, .drift = true}, 2);
    ASSERT_TRUE(car.isDrifting);

    Listen(car);
    car.isActive = false;
    const float before = car.currentSpeed;
    // These keys would start a burnout or flip the drift in a car that listens to them, so the
    // silence shows that a frozen car ignores its driver.
    Steps(drive, {.steer = -1, .throttle = 1, .brake = true, .drift = true}, 25);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(car.isDrifting);
    EXPECT_EQ(car.currentAcceleration, 0);
    EXPECT_LT(car.currentSpeed, before);  // still measured as it slows
    EXPECT_GT(car.currentSpeed, 0);
    for (const WheelCollider* wheel : car.allWheelsColliders) {
        // Wheels ahead of the car's origin count as front wheels. Each front wheel gets 0.05 *
        // 0.6, or 3 % of the brake force, and each rear wheel 2 %.
        const float share = wheel->Object().LocalPosition().z > 0 ? 0.6f : 0.4f;
        EXPECT_FLOAT_EQ(wheel->brakeTorque, car.brakeForce * 0.05f * share);
    }
    for (const WheelCollider* wheel : car.drivingWheelsColliders) EXPECT_EQ(wheel->motorTorque, 0);

    car.isActive = true;
    Steps(drive, {.steer = 1, .throttle = 1, .drift = true}, 1);
    EXPECT_TRUE(car.isDrifting);
    EXPECT_TRUE(heard.empty()) << "the drift that was under way goes on, with no second enter";
}

TEST_F(DrivingTest, OutsideCodeOutranksASplitScreenAndPlayerZeroNeverTakesOne) {
    Preferences::SetInt(keys::kIsMultiplayerActive, 1);
    Scene::CreateWith<SplitScreenInputManager>("SplitScreenInputManager");
    TestDrive drive(*this, FirstCar);
    VehicleController& car = drive.car;
    // Building the TestDrive has already driven the car through SetExternalInput, and that input
    // would outrank the keyboard in the cases below until it is cleared.
    car.ClearExternalInput();
    // The right arrow is player 2's in a split screen, and anybody's otherwise.
    hands.Hold(Key::RightArrow);
    struct Case {
        int playerId;
        bool external;
        float steering;
    };
    // The order matters for the last case: it follows the external one, so it also shows that -0.5
    // does not linger once outside input is cleared.
    for (const Case& which : {Case{1, false, 0}, Case{0, false, 1}, Case{1, true, -0.5f}, Case{2, false, 1}}) {
        SCOPED_TRACE(fmt::format("player {}, external {}", which.playerId, which.external));
        car.playerId = which.playerId;
        which.external ? car.SetExternalInput(-0.5f, 0, 0, 0) : car.ClearExternalInput();
        RunFrames();
        EXPECT_EQ(car.inputHorizontal, which.steering);
    }
}

TEST_F(DrivingTest, NearMissesAlongAWallComeNoCloserThanTheCooldown) {
    TestDrive drive(*this, FirstCar);
    VehicleController& car = drive.car;
    // The posts go up before the launch and stay there, because only Reset clears the ground's
    // children. The two tags differ, so both kinds of obstacle stand along the car's path.
    drive.AddBlock({4, 1, 60}, {0.4f, 2, 0.4f}).SetTag("Wall");
    drive.AddBlock({4, 1, 64}, {0.4f, 2, 0.4f}).SetTag("Barrier");
    drive.Launch(70);
    Listen(car);
    Steps(drive, {.throttle = 1}, 200);

    std::vector<int> steps;
    // Each line begins with its step number, which is all the spacing check needs.
    for (const std::string& line : heard) steps.push_back(std::stoi(line));
    // With fewer than two events the loop below would compare nothing and pass.
    ASSERT_GE(steps.size(), 2u);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], 18) << "0.36 s, the first step out";
    EXPECT_TRUE(log.Has("[VehicleController] NEAR MISS! closest="));
}

TEST_F(DrivingTest, ChangingTypeScalesByItsPresetOnceMoreUnlessTheCarNoLongerConfiguresItself) {
    using enum VehicleController::VehicleType;
    VehicleController& car = Scene::Create("Car").Add<VehicleController>();
    car.ChangeVehicleType(Drifty);
    car.ChangeVehicleType(Sport);
    // The factors pile up: 1500 * 1.2 * 1.1 is 1980, so the second change starts from the torque
    // that the first one left and not from 1500.
    EXPECT_FLOAT_EQ(car.maxTorque, 1500 * 1.2f * 1.1f);
    EXPECT_FLOAT_EQ(car.topSpeed, 200 * 0.9f * 1.1f);
    EXPECT_FLOAT_EQ(car.rearFrictionStiffness, 0.8f) << "the grips are the type's own, not multiplied";
    EXPECT_FLOAT_EQ(car.driftRearFrictionStiffness, 0.45f);

    car.autoConfigureFromType = false;
    car.ChangeVehicleType(Grippy);
    EXPECT_EQ(car.vehicleType, Grippy);
    // With self-configuration off the type still changes, but the torque stays at the 1980 it had
    // under the last preset.
    EXPECT_FLOAT_EQ(car.maxTorque, 1500 * 1.2f * 1.1f);
}

}  // namespace
}  // namespace gravlin
