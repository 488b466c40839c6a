/*
 * Puts one car on a large slab and drives it by fixed steps, measuring as it goes. Reset, Launch
 * and DriveUntil all go through Drive, which hands the keys to the car as external input and runs
 * the engine once for each physics step. The keys stay set after Drive returns.
 */
#include "vehicles/handling/test_drive.h"

#include "platform/scene/time.h"

namespace gravlin {

TestDrive::TestDrive(TestEngine& engine, const MakeCar& makeCar)
    : car(makeCar()), engine(engine), ground(Scene::Create("Ground")) {
    BoxCollider& slab = ground.Add<BoxCollider>();
    // Half of the 2 m thickness lies below the centre, which puts the surface at height 0.
    slab.center = {0, -1, 0};
    slab.size = {4000, 2, 4000};
    Reset();
}

TestDrive::~TestDrive() {
    car.Object().Destroy();
    ground.Destroy();
    engine.RunFrames();
}

void TestDrive::Reset(Quat rotation) {
    ground.DestroyChildren();
    // Takes only the tilt from the rotation, so a car that is merely turned stands on level
    // ground.
    ground.SetRotation(RotationBetween(kUp, rotation * kUp));
    // Each round puts the car back and lets it sink onto its wheels for 0.4 s, so what little it
    // moves is undone twice.
    for (int settle = 0; settle < 3; ++settle) {
        car.Object().SetPose({{}, rotation});
        car.vehicleRigidbody->SetVelocity({});
        car.vehicleRigidbody->SetAngularVelocity({});
        Drive({.brake = true}, 0.4f);
    }
}

void TestDrive::Launch(float kph) {
    // Held there for a moment, while the wheels spin up and the skid that this makes dies away.
    for (int step = 0; step < 20; ++step) {
        car.Object().SetPosition({});
        car.vehicleRigidbody->SetVelocity(car.Object().Forward() * kph / kKphPerMps);
        Drive({}, Time::kPhysicsStep);
    }
}

Stretch TestDrive::Drive(Keys keys, float seconds) {
    car.SetExternalInput(keys.steer, keys.throttle, keys.brake, keys.drift);
    // Must come to at least one step, since the means below divide by it.
    const int steps = RoundToInt(seconds / Time::kPhysicsStep);
    const Vec3 start = Position();
    Stretch stretch;
    int driftingSteps = 0;
    for (int step = 0; step < steps; ++step) {
        engine.RunFrames();
        driftingSteps += car.isDrifting;
        stretch.leastSlip = std::min(stretch.leastSlip, Slip());
        stretch.mostSlip = std::max(stretch.mostSlip, Slip());
        stretch.meanSlip += Slip() / steps;
        stretch.meanSpeed += car.currentSpeed / steps;
        stretch.mostTilt = std::max(stretch.mostTilt, AngleBetween(car.Object().Up(), kUp));
        stretch.turned += YawRate() * Time::kPhysicsStep;
        stretch.track.Include(Position());
    }
    stretch.driftShare = static_cast<float>(driftingSteps) / steps;
    stretch.moved = Distance(start, Position());
    return stretch;
}

float TestDrive::DriveUntil(Keys keys, const std::function<bool()>& done, float limitSeconds) {
    // The condition is tested before the first step, so one that already holds gives 0.
    for (float elapsed = 0; elapsed <= limitSeconds; elapsed += Time::kPhysicsStep) {
        if (done()) return elapsed;
        Drive(keys, Time::kPhysicsStep);
    }
    return INFINITY;
}

SceneObject& TestDrive::AddBlock(Vec3 position, Vec3 size) {
    SceneObject& block = ground.AddChild("Block", position);
    block.Add<BoxCollider>().size = size;
    return block;
}

float TestDrive::Slip() const {
    // With the nose right of the direction of travel, the velocity points left in the car's own
    // frame, hence the minus. Below 1 m/s the direction means little and counts as 0.
    const Vec3 velocity = Flat(car.Object().DirectionToLocal(car.vehicleRigidbody->Velocity()));
    return Length(velocity) < 1 ? 0 : -Heading(velocity);
}

}  // namespace gravlin
