// Every car through the same trials, on the real physics, with the keys either down or up as a keyboard has them.

#include <fmt/core.h>

#include "content/arena/arena_plan.h"
#include "content/cars/car_record.h"
#include "content/cars/cars.h"
#include "content/content.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "vehicles/handling/test_drive.h"
#include "vehicles/profiles/vehicle_customizer.h"
#include "vehicles/profiles/vehicle_profile_registry.h"

namespace gravlin {
namespace {

// Rise over run: 0.15 is a slope of about 8.5 degrees.
constexpr float kGradient = 0.15f;

/// As the spawner makes it: the drivable template, its profile applied, then switched on.
VehicleController& MakeCar(int index) {
    // The index must mean the same car here, in CarRecordAt and in CanonicalProfileNames, because
    // the test below uses one number for all three.
    const std::shared_ptr<VehicleConfigProfileSO> profile = AllCarProfiles()[index];
    SceneObject& car = Scene::Instantiate(profile->gameplayPrefab);
    car.Get<VehicleCustomizer>()->ApplyProfile(profile);
    car.SetActive(true);
    return *car.Get<VehicleController>();
}

/// One trial, with what each car must show in it. A trial that only the first car takes is marked so.
struct Trial {
    const char* name;
    // Called with the car at rest at the origin on level, empty ground, since the test resets the
    // drive before each trial.
    void (*run)(TestDrive& drive, const Chassis& chassis);
    bool firstCarOnly = false;
};

void Accelerates(TestDrive& drive, const Chassis&) {
    // A car that never reaches 100 km/h gets infinity back, which passes the lower limit and fails
    // the upper one.
    const float seconds = drive.DriveUntil(
        {.throttle = 1}, [&] { return drive.car.currentSpeed >= 100; }, 12);
    EXPECT_GE(seconds, 4) << "0 to 100 km/h";
    EXPECT_LE(seconds, 8) << "0 to 100 km/h";
}

void HoldsADrift(TestDrive& drive, const Chassis&) {
    for (const int direction : {1, -1}) {
        drive.Reset();
        drive.Launch(60);
        // The first 3 s bring the car into the drift and are left out of the figures. The 10 s
        // after them are 500 steps, of which at most 25 may be out of a drift.
        drive.Drive({.steer = direction, .throttle = 1, .drift = true}, 3);
        const Stretch held = drive.Drive({.steer = direction, .throttle = 1, .drift = true}, 10);
        EXPECT_GE(held.driftShare, 0.95f) << "drifting, direction " << direction;
        // Slip is negative in a drift to the left, so multiplying by the direction lets one limit
        // serve both sides: -20 * -1 is 20.
        EXPECT_GE(held.meanSlip * direction, 15) << "slip angle, direction " << direction;
        // Looks at the moment nearest to straight. In a left drift with slips from -40 to -18 that
        // is mostSlip, and -(-18) gives 18.
        EXPECT_GE(direction > 0 ? held.leastSlip : -held.mostSlip, 15) << "never straight, direction " << direction;
        EXPECT_LE(held.PeakSlip(), 45) << "slip angle, direction " << direction;
        EXPECT_GE(held.meanSpeed, 25) << "still going, direction " << direction;
    }
}

void LinksLeftToRight(TestDrive& drive, const Chassis&) {
    drive.Launch(60);
    drive.Drive({.steer = -1, .throttle = 1, .drift = true}, 4);
    const Stretch linked = drive.Drive({.steer = 1, .throttle = 1, .drift = true}, 4);
    // The stretch takes in the whole swing from one side to the other, so a car that comes round
    // too far on the way fails even if it recovers.
    EXPECT_LT(linked.PeakSlip(), 60) << "no spin";
    // This is the slip at the very end, and its sign matters: a car still hanging to the left
    // gives a negative number.
    EXPECT_GT(drive.Slip(), 10) << "drifting the other way";
    EXPECT_GT(drive.car.currentSpeed, 20);
}

void Straightens(TestDrive& drive, const Chassis&) {
    drive.Launch(60);
    drive.Drive({.steer = 1, .throttle = 1, .drift = true}, 5);
    // Both conditions are needed, because a car swinging from one side to the other passes through
    // zero slip while it is still turning fast.
    const float seconds = drive.DriveUntil(
        {.throttle = 1}, [&] { return std::abs(drive.Slip()) < 5 && std::abs(drive.YawRate()) < 10; }, 3);
    EXPECT_LE(seconds, 1.5f) << "straight again after letting go";
}

void Donuts(TestDrive& drive, const Chassis& chassis) {
    drive.Drive({.steer = 1, .throttle = 1, .drift = true}, 2);
    const Stretch donut = drive.Drive({.steer = 1, .throttle = 1, .drift = true}, 10);
    // The turn is summed with its sign, right being positive, so swinging back and forth does not
    // add up to a full circle.
    EXPECT_GE(donut.turned, 360) << "at least a full turn";
    // The limit grows with the car: a wheelbase of 2.5 m allows a track 30 m across.
    EXPECT_LT(std::max(donut.track.Size().x, donut.track.Size().z), 12 * chassis.wheelbase) << "round a tight circle";
}

void BurnsOutInPlace(TestDrive& drive, const Chassis&) {
    drive.Drive({.throttle = 1, .brake = true}, 1);
    EXPECT_TRUE(drive.car.isBurningOut);
    const Stretch burnout = drive.Drive({.throttle = 1, .brake = true}, 10);
    // Measured from where the car stands after the first second to where it ends up 10 s later, so
    // a slow creep adds up and fails.
    EXPECT_LT(burnout.moved, 0.5f);
    EXPECT_TRUE(drive.car.isBurningOut);
}

void StaysUpAtFullLock(TestDrive& drive, const Chassis&) {
    for (const int direction : {1, -1}) {
        drive.Reset();
        drive.Launch(100);
        const Stretch turn = drive.Drive({.steer = direction, .throttle = 1}, 4);
        EXPECT_LT(turn.mostTilt, 20) << "direction " << direction;
    }
    // There is no reset here, so the car keeps the heading of its last turn. Launch puts it back
    // at the origin and sends it along its own nose.
    drive.Launch(100);
    for (int flick = 0; flick < 6; ++flick) {
        // Starts to the left and changes side every 0.6 s. Each flick begins with the lean and
        // slip of the last one, which is what makes the slalom harder than a single turn.
        const Stretch slalom = drive.Drive({.steer = flick % 2 ? 1 : -1, .throttle = 1}, 0.6f);
        EXPECT_LT(slalom.mostTilt, 20) << "slalom";
    }
}

void HoldsOnASlope(TestDrive& drive, const Chassis&) {
    for (const float yaw : {0.f, 180.f, 90.f}) {
        // The car is turned first and tilted second, so the slope lies the same way each time
        // while the car faces along it, the other way along it, and across it.
        drive.Reset(FromEuler(-Degrees(std::atan(kGradient)), 0, 0) * Yaw(yaw));
        const Stretch parked = drive.Drive({.brake = true}, 30);
        EXPECT_LT(parked.moved, 0.01f) << "facing " << yaw;
    }
}

void StopsAtAWall(TestDrive& drive, const Chassis&) {
    drive.AddBlock({0, 1, 120}, {40, 2, 0.4f});
    // At 200 km/h a car covers about 1.1 m in one 0.02 s step, more than the 0.4 m thickness of
    // this wall, so a plain check of overlap at each step could miss it.
    drive.Launch(drive.car.topSpeed);
    drive.Drive({.throttle = 1}, 4);
    EXPECT_LT(drive.Position().z, 120);
}

void GlancesOffAWall(TestDrive& drive, const Chassis&) {
    // A wall along the left, met at 15 degrees.
    drive.AddBlock({-6, 1, 100}, {0.4f, 2, 200});
    // The heading must be set before the launch, which takes its direction from the car's nose. At
    // 80 km/h and 15 degrees the car closes on the wall at about 5.8 m/s and meets it within
    // roughly a second.
    drive.car.Object().SetRotation(Yaw(-15));
    drive.Launch(80);
    const Stretch slide = drive.Drive({.throttle = 1}, 3);
    EXPECT_GT(drive.car.currentSpeed, 30) << "slides on";
    EXPECT_GT(drive.Position().z, 40) << "along the wall";
    EXPECT_GT(drive.Position().x, -6) << "on its own side";
    EXPECT_LT(slide.mostTilt, 30);

    // Brings the car to rest first, so that the distance measured next comes from reversing and
    // not from leftover speed.
    drive.Drive({.brake = true}, 3);
    const Vec3 stopped = drive.Position();
    drive.Drive({.steer = 1, .throttle = -1}, 4);
    EXPECT_GT(Distance(stopped, drive.Position()), 3) << "reverses away";
}

void DrivesOffAWallNoseIn(TestDrive& drive, const Chassis&) {
    // Driven into a wall 20 degrees off square until it stands against it, then steered away along it.
    for (const int direction : {1, -1}) {
        drive.Reset();
        // Comes after the reset, which would otherwise clear the wall away.
        drive.AddBlock({0, 1, 8}, {60, 2, 0.4f});
        drive.car.Object().SetRotation(Yaw(20.0f * direction));
        drive.Drive({.throttle = 1}, 3);
        const Vec3 against = drive.Position();
        drive.Drive({.steer = direction, .throttle = 1}, 4);
        EXPECT_GT(Distance(against, drive.Position()), 5) << "drives off, direction " << direction;
        // In m/s along the car's own nose, so a car that got away by rolling backwards fails here
        // although it covered the distance.
        EXPECT_GT(Dot(drive.car.vehicleRigidbody->Velocity(), drive.car.Object().Forward()), 3) << "forward";
        EXPECT_LT(drive.Position().z, 8) << "on its own side, direction " << direction;
    }
}

void ReboundsOffAWallHeadOn(TestDrive& drive, const Chassis&) {
    // The tyre wall ahead, met at 78 km/h off the throttle: square, and a little off square.
    for (const float yaw : {0.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} degrees off square", yaw));
        drive.Reset(Yaw(yaw));
        drive.AddBlock({0, 1, 20}, {60, 2, 2}).Get<BoxCollider>()->give = arena::kTyreWallGive;
        drive.Launch(78);
        // Measured along the world's forward axis, square to the wall, and not along the nose. At
        // 15 degrees off, 78 km/h counts as about 75, and a value below zero means moving back
        // from the wall.
        const auto forwardSpeed = [&] { return Dot(drive.car.vehicleRigidbody->Velocity(), kForward) * kKphPerMps; };
        std::vector<float> speeds{forwardSpeed()};
        float mostTilt = 0;
        // The cap of 100 readings, just under 2 s, ends the loop for a car that never turns back.
        while (speeds.back() > 0 && speeds.size() < 100) {
            mostTilt = std::max(mostTilt, drive.Drive({}, Time::kPhysicsStep).mostTilt);
            speeds.push_back(forwardSpeed());
        }
        // From the last step before the wall to the first that rolls back.
        size_t hit = 1;
        while (hit < speeds.size() && speeds[hit - 1] - speeds[hit] < 3) ++hit;
        // The hit is the first step that loses 3 km/h or more. With speeds 75, 74.8, 60, 30 and -5
        // it is index 2, the speed of the hit is 74.8, the biggest drop is 35 against a limit of
        // 44.9, and the rebound takes 5 - 2 = 3 steps.
        float biggestDrop = 0;
        for (size_t step = hit; step < speeds.size(); ++step)
            biggestDrop = std::max(biggestDrop, speeds[step - 1] - speeds[step]);
        EXPECT_GT(speeds[hit - 1], 70) << "the speed of the hit";
        EXPECT_LT(biggestDrop, 0.6f * speeds[hit - 1]) << "shed over steps";
        EXPECT_LE(speeds.size() - hit, 5u) << "a short rebound";
        const Stretch rebound = drive.Drive({}, 0.5f);
        EXPECT_LT(forwardSpeed(), -2) << "rolls back off the wall";
        EXPECT_LT(std::max(mostTilt, rebound.mostTilt), 15) << "stays level";
        const Stretch away = drive.Drive({.steer = 1, .throttle = 1}, 4);
        EXPECT_GT(away.meanSpeed, 8) << "drives away";
        EXPECT_GT(Dot(drive.car.vehicleRigidbody->Velocity(), drive.car.Object().Forward()), 2) << "forward";
    }
}

const Trial kTrials[] = {
    {"0 to 100 km/h", Accelerates, true},
    {"a 10 s drift", HoldsADrift},
    {"left to right", LinksLeftToRight},
    {"straightens", Straightens},
    {"donut", Donuts},
    {"burnout", BurnsOutInPlace},
    {"full lock at 100 km/h", StaysUpAtFullLock},
    {"braked on a slope", HoldsOnASlope},
    {"a wall at top speed", StopsAtAWall},
    {"a glancing wall", GlancesOffAWall},
    {"nose-in to a wall", DrivesOffAWallNoseIn},
    {"a wall head-on", ReboundsOffAWallHeadOn},
};

class HandlingTest : public EngineTest, public testing::WithParamInterface<int> {};

TEST_P(HandlingTest, PassesTheTrials) {
    RegisterContent();
    // One car goes through all the trials of a test, so they rely on the reset between them.
    TestDrive drive(*this, [this]() -> VehicleController& { return MakeCar(GetParam()); });
    for (const Trial& trial : kTrials) {
        if (trial.firstCarOnly && GetParam() != 0) continue;
        SCOPED_TRACE(trial.name);
        drive.Reset();
        trial.run(drive, CarRecordAt(GetParam())->chassis);
        // An upward part of 0.5 is a tilt of 60 degrees, so this fails a car on its side or roof,
        // whatever the trial itself looked at.
        EXPECT_GT(drive.car.Object().Up().y, 0.5f) << "on its wheels";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCar, HandlingTest,
                         testing::Range(0, static_cast<int>(VehicleProfileRegistry::CanonicalProfileNames.size())),
                         [](const testing::TestParamInfo<int>& info) {
                             // The number keeps two names apart even if they come out the same
                             // once their other characters are dropped.
                             std::string name = fmt::format("{:02}_", info.param);
                             // GoogleTest takes no spaces or punctuation in a parameter's name, so
                             // only letters and digits are kept.
                             for (const char letter : VehicleProfileRegistry::CanonicalProfileNames[info.param])
                                 if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
                             return name;
                         });

}  // namespace
}  // namespace gravlin
