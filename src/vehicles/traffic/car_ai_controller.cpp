/*
 * Runs a traffic car one physics step at a time: it poses the visible wheels, measures the speed,
 * then steers and chooses between motor and brakes. The speed comes first because both the sensor
 * reach and that choice use it. Steering also comes before sensing, since the sensors turn with
 * the steering angle. Beside the steps, a routine watches for a car lying over and destroys it if
 * it does not right itself; flipOverCheck keeps a second routine from starting meanwhile.
 */
#include "vehicles/traffic/car_ai_controller.h"

#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/time.h"

namespace gravlin {

int CarAIController::SpeedSample(float metres, double seconds, int previous) {
    // Written as a negation so that NaN is caught along with zero and negative times.
    if (!(seconds > 0)) return previous;
    // In double, so that 15 m in 1.5 s reads 36 and not 35.99.
    return static_cast<int>(std::trunc(static_cast<double>(metres) / seconds * 3.6));
}

float CarAIController::SteerToward(Vec3 local) {
    const float distance = Length(local);
    // Sideways offset over distance is the sine of the angle: (3, 0, 4) is 5 m away, and asin(0.6)
    // is about 37 degrees. The clamp keeps rounding from pushing the ratio past 1, where asin has
    // no result.
    return distance > 0 ? Degrees(std::asin(Clamp(local.x / distance, -1, 1))) : 0;
}

// Each branch zeroes the opposite torque, or motor and brakes would work against each other.
// Exactly at the target, both keep their last values.
void CarAIController::SetSpeed(int targetKmh) {
    if (targetKmh < kmh) {
        Break(breaking);
        Accelerate(0);
    } else if (kmh < targetKmh) {
        Accelerate(acceleration);
        Break(0);
    }
}

void CarAIController::Accelerate(float torque) const {
    for (WheelCollider* wheel : {frontRightCollider.Get(), frontLeftCollider.Get()})
        if (wheel) wheel->motorTorque = torque;
}

void CarAIController::Break(float torque) const {
    for (WheelCollider* wheel :
         {frontRightCollider.Get(), frontLeftCollider.Get(), rearRightCollider.Get(), rearLeftCollider.Get()})
        if (wheel) wheel->brakeTorque = torque;
}

void CarAIController::Turn(float angle) const {
    for (WheelCollider* wheel : {frontRightCollider.Get(), frontLeftCollider.Get()})
        if (wheel) wheel->steerAngle = angle;
}

bool CarAIController::isCarFlipedOver() const {
    // Upright gives atan2(0, 1) = 0, lying on a side gives 90 either way, and on the roof atan2(0,
    // -1) = 180. Pitch alone does not count as roll, because the right axis then stays level.
    const float roll = Degrees(std::atan2(Object().Right().y, Object().Up().y));
    return std::abs(roll) > kFlipRoll;
}

void CarAIController::OnPhysicsStep() {
    PoseWheels();
    CalculateKMH();
    if (CheckPointSearch && isCarControlledByAI) SearchForCheckpoints();
    if (despawnForFlippingOver && !flipOverCheck) {
        flipOverCheck = true;
        StartRoutine(CheckForFlippingOver());
    }
}

void CarAIController::PoseWheels() const {
    const std::pair<SceneObject*, WheelCollider*> wheels[] = {{frontRight, frontRightCollider},
                                                              {frontLeft, frontLeftCollider},
                                                              {rearRight, rearRightCollider},
                                                              {rearLeft, rearLeftCollider}};
    for (const auto& [shown, wheel] : wheels)
        if (shown && wheel) shown->SetPose(wheel->WorldPose());
}

// Timed by the physics clock: two steps can fall in one frame, and the wall clock then sees no time pass between them.
void CarAIController::CalculateKMH() {
    const double now = Time::Now();
    const Vec3 position = Object().Position();
    // The first step has nothing to compare with and only records its position and time.
    if (lastSampleTime >= 0) kmh = SpeedSample(Distance(lastPos, position), now - lastSampleTime, kmh);
    lastPos = position;
    lastSampleTime = now;
}

void CarAIController::SearchForCheckpoints() {
    if (!nextCheckpoint) return;
    const Vec3 target = Object().PointToLocal(nextCheckpoint->Position());
    const float distance = Length(target);
    steerAngle = SteerToward(target);
    Turn(steerAngle);

    // The reach grows with the square of the speed: at 50 km/h and the default 2 m, it is 2 + 2500
    // / 100 = 27 m.
    const float reach = distanceFromObjects + static_cast<float>(kmh * kmh) / 100;
    const float pitch = distance > 0 ? Degrees(std::asin(Clamp(target.y / distance, -1, 1))) : 0;
    if (!SensorsSeeSomething(pitch, reach)) {
        objectDetected = false;
        const int sum = speedLimit + recklessnessThreshold;
        // A limit of 0 holds the car however reckless it is. Otherwise 50 with a threshold of 10
        // aims for 60, and a sum of exactly 0, as from 10 and -10, falls back to the limit.
        SetSpeed(speedLimit == 0 || sum == 0 ? speedLimit : sum);
    } else {
        SetSpeed(0);
        objectDetected = true;
    }
}

bool CarAIController::SensorsSeeSomething(float pitch, float reach) const {
    // Colliders on the car's own body are ignored, or the car could brake for itself.
    const RigidBody* own = Object().Get<RigidBody>();
    const QueryFilter filter{.layers = seenLayers,
                             .accept = [own](const Collider& collider) { return collider.AttachedBody() != own; }};
    int hits = 0;
    for (SceneObject* sensor : checks) {
        if (!sensor) continue;
        sensor->SetLocalRotation(FromEuler(-pitch, steerAngle, 0));
        if (Physics::Raycast(sensor->Position(), sensor->Forward(), reach, filter)) ++hits;
    }
    return hits > 0;
}

Routine CarAIController::CheckForFlippingOver() {
    if (isCarFlipedOver()) {
        bool righted = false;
        // The first test is immediate and the other nine are a second apart; one good reading ends
        // them. With the extra second below, a car that stays over goes about 10 s after the first
        // test.
        for (int test = 0; test < 10 && !righted; ++test) {
            if (test > 0) co_await Seconds(1);
            righted = !isCarFlipedOver();
        }
        if (!righted) {
            co_await Seconds(1);
            Log::Info("Car {} destroyed for flipping over.", Object().name);
            Object().Destroy();
            co_return;
        }
    }
    // Holding the flag through this wait spaces the checks of an upright car about 10 s apart.
    co_await Seconds(10);
    flipOverCheck = false;
    co_await NextFrame();
}

}  // namespace gravlin
