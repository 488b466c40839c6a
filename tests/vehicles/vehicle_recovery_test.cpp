// A player's car that has come to rest on its side or roof, or hangs on something with a driving wheel in the air,
// is set back on its wheels beside where it lay and drives on; one that merely stands is left where it is.

#include "vehicles/driving/vehicle_recovery.h"
#include "content/cars/cars.h"
#include "content/content.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "vehicles/handling/test_drive.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

/// Counts what enters the trigger on its object.
class GateWitness : public Component, public ContactListener {
public:
    int entered = 0;

private:
    void OnTriggerEnter(Collider& /*other*/) override { ++entered; }
};

enum class Beside { Nothing, Post, Wall };

struct Lying {
    const char* name;
    float roll;  ///< degrees about the car's own forward axis
    Beside beside;
    Keys keys;
};

class RecoveryTest : public EngineTest {
protected:
    RecoveryTest() {
        RegisterContent();
        AddVehicleSpawner();
        RunFrames();
    }

    /// The player's car, as the spawner makes it.
    static VehicleController& PlayersCar() {
        VehicleSpawnManager::Instance()->SpawnSelectedVehicle();
        return *VehicleSpawnManager::Instance()->SpawnedVehicle();
    }

    static void Lay(TestDrive& drive, float roll, Vec3 at = {0, 1.6f, 0}) {
        drive.car.Object().SetPose({at, AxisRotation(kForward, roll)});
        drive.car.vehicleRigidbody->SetVelocity({});
        drive.car.vehicleRigidbody->SetAngularVelocity({});
    }

    static bool IsUpright(const TestDrive& drive) { return drive.car.Object().Up().y > 0.95f; }

    /// Times that the car has been set back on its wheels.
    static int Recoveries(const TestDrive& drive) {
        const auto* recovery = drive.car.Object().Get<VehicleRecovery>();
        return recovery ? recovery->Recoveries() : 0;
    }

    static constexpr float kSearchRadius = 8;  ///< m, the farthest that the car is moved
};

TEST_F(RecoveryTest, ACarOnItsSideOrRoofIsBackOnItsWheelsAfterTheWaitAndDrivesOff) {
    const Lying cases[] = {
        {"on its side against a post", 90, Beside::Post, {.throttle = 1}},
        {"on its roof against a post", 180, Beside::Post, {.throttle = 1}},
        {"on its side against a wall", 90, Beside::Wall, {.throttle = 1}},
        {"on its side against a wall, hands off", 90, Beside::Wall, {}},
        {"on its roof against a wall, in reverse", 180, Beside::Wall, {.throttle = -1}},
        {"on its side on open road", 90, Beside::Nothing, {.throttle = 1}},
        {"on its roof on open road, hands off", 180, Beside::Nothing, {}},
    };
    TestDrive drive(*this, PlayersCar);
    for (const Lying& lying : cases) {
        SCOPED_TRACE(lying.name);
        drive.Reset();
        // The roof's side, where the car leans; on its roof, the driver's right.
        const Vec3 roof = Flat(AxisRotation(kForward, lying.roll) * kUp);
        const Vec3 toward = Length(roof) > 0.5f ? Normalized(roof) : kRight;
        if (lying.beside == Beside::Post) drive.AddBlock(toward * 1.7f + Vec3{0, 1.5f, 0.5f}, {0.28f, 3, 0.28f});
        if (lying.beside == Beside::Wall) drive.AddBlock(toward * 1.9f + Vec3{0, 1.5f, 0}, {0.5f, 3, 20});
        const int before = Recoveries(drive);
        Lay(drive, lying.roll);
        drive.Drive({}, 1);
        ASSERT_FALSE(IsUpright(drive)) << "the car to come to rest as laid";

        const float righted = drive.DriveUntil(
            lying.keys, [&] { return IsUpright(drive); }, 4);
        EXPECT_GT(righted, 1.5f) << "righted only after the wait";
        EXPECT_LT(righted, 2.5f) << "righted within the wait";
        EXPECT_EQ(Recoveries(drive), before + 1);
        EXPECT_LT(Distance(Flat(drive.Position()), {}), kSearchRadius + 1);

        const Stretch off = drive.Drive({.throttle = 1}, 2);
        EXPECT_GT(off.moved, 4) << "driving off";
        EXPECT_TRUE(IsUpright(drive));
        EXPECT_EQ(Recoveries(drive), before + 1);
    }
}

TEST_F(RecoveryTest, PlayerTwosCarIsSetBackOnItsWheelsToo) {
    TestDrive drive(*this, []() -> VehicleController& {
        VehicleSpawnManager::Instance()->SpawnSelectedVehicleP2();
        return *VehicleSpawnManager::Instance()->SpawnedVehicleP2();
    });
    Lay(drive, 180);
    drive.Drive({}, 1);
    ASSERT_FALSE(IsUpright(drive));
    EXPECT_LT(drive.DriveUntil(
                  {}, [&] { return IsUpright(drive); }, 4),
              2.5f);
    EXPECT_EQ(Recoveries(drive), 1);
}

TEST_F(RecoveryTest, ACarHungOnABlockWithItsWheelsInTheAirIsLiftedOffItWhileItsDriverAsks) {
    TestDrive drive(*this, PlayersCar);
    drive.AddBlock({0, 0.3f, 0}, {0.8f, 0.6f, 0.8f});
    Lay(drive, 0, {0, 0.7f, 0});
    drive.Drive({}, 1);
    ASSERT_LT(drive.car.currentSpeed, 1);
    // Nobody asks it to move: it is left alone.
    drive.Drive({}, 5);
    EXPECT_EQ(Recoveries(drive), 0);

    const float lifted = drive.DriveUntil(
        {.throttle = 1}, [&] { return Recoveries(drive) > 0; }, 4);
    EXPECT_GT(Distance(Flat(drive.Position()), {}), 2) << "off the block";
    EXPECT_GT(lifted, 2.5f);
    EXPECT_LT(lifted, 3.5f);
    EXPECT_GT(drive.Drive({.throttle = 1}, 2).moved, 4) << "driving off";
}

TEST_F(RecoveryTest, AnUprightCarThatStopsOrPushesAWallIsLeftAlone) {
    TestDrive drive(*this, PlayersCar);
    drive.Drive({}, 10);
    EXPECT_EQ(Recoveries(drive), 0);
    EXPECT_LT(Length(drive.Position()), 0.1f);

    drive.AddBlock({0, 1.5f, 4}, {20, 3, 0.5f});
    drive.Drive({.throttle = 1}, 10);
    EXPECT_EQ(Recoveries(drive), 0);
    EXPECT_TRUE(IsUpright(drive));
}

TEST_F(RecoveryTest, BeingSetBackOnItsWheelsTakesTheCarIntoNoGate) {
    TestDrive drive(*this, PlayersCar);
    // A wall at its roof and a gate beside its wheels, where it would stand if it were simply rolled over.
    const Vec3 roof = Normalized(Flat(AxisRotation(kForward, 90) * kUp));
    drive.AddBlock(roof * 1.9f + Vec3{0, 1.5f, 0}, {0.5f, 3, 40});
    Lay(drive, 90);
    drive.Drive({}, 1);
    SceneObject& gate = drive.AddBlock(roof * -2.0f + Vec3{0, 2, 0}, {3.4f, 4, 6});
    gate.Get<BoxCollider>()->isTrigger = true;
    gate.Get<BoxCollider>()->Reshape();
    const auto& witness = gate.Add<GateWitness>();
    drive.Drive({.throttle = 1}, 0.5f);
    ASSERT_EQ(witness.entered, 0) << "the gate clear of the car as it lies";
    drive.Drive({.throttle = 1}, 3);
    ASSERT_EQ(Recoveries(drive), 1);
    EXPECT_TRUE(IsUpright(drive));
    EXPECT_EQ(witness.entered, 0);
}

}  // namespace
}  // namespace gravlin
