/*
 * Shows a car that this peer neither owns nor simulates. Each new snapshot replaces the target,
 * each frame eases the pose towards it, and each physics step turns it into controls for the
 * wheels. A gap above hardSnapDistance is jumped at once.
 */
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

/// A drifting car does not go where its velocity points for long, so it is followed more tightly and without a lead.
constexpr float kDriftPositionHaste = 1.25f;
constexpr float kDriftRotationHaste = 1.35f;

constexpr float kRollingSpeed = 0.5f;  ///< m/s
constexpr float kRollingThrottle = 0.8f;

}  // namespace

void AuthoritativeNetworkVehicle::ApplyInitialSnapshot(const VehicleStateSnapshot& snapshot) {
    if (snapshot.ServerTick == 0) return;
    target = snapshot;
    Object().SetPose({snapshot.Position, snapshot.Rotation});
}

void AuthoritativeNetworkVehicle::HandleSnapshotUpdated() {
    if (!IsRemote() || serverSnapshot.Get().ServerTick == 0) return;
    target = serverSnapshot.Get();
    if (Distance(Object().Position(), target.Position) > hardSnapDistance) ApplyInitialSnapshot(target);
}

void AuthoritativeNetworkVehicle::OnFrame() {
    if (!IsRemote()) return;
    const float dt = Time::Delta();
    const bool isDrifting = target.IsDrifting;
    // The lead is one frame of travel: at 30 m/s and 60 frames a second it puts the goal 0.5 m
    // ahead.
    const Vec3 lead = isDrifting ? Vec3{} : target.Velocity * dt;
    const float positionRate = positionLerpSpeed * (isDrifting ? kDriftPositionHaste : 1);
    const float rotationRate = rotationLerpSpeed * (isDrifting ? kDriftRotationHaste : 1);
    // Each frame covers a share of the remaining gap. At 60 frames a second the default position
    // rate of 16 gives about 0.27, and 20 in a drift gives about 0.33.
    Object().SetPose({Lerp(Object().Position(), target.Position + lead, positionRate * dt),
                      Slerp(Object().Rotation(), target.Rotation, rotationRate * dt)});
    if (vehicleController) vehicleController->ShowTyreEffects(isDrifting, isDrifting ? 1 : 0);
}

void AuthoritativeNetworkVehicle::FeedRemoteWheels() {
    if (!vehicleController) return;
    const bool isRolling = std::abs(target.ForwardSpeed) > kRollingSpeed;
    // Turns the angle back into a steering input: 17.5 degrees with a 35 degree lock gives 0.5.
    // The floor of 1 keeps a zero lock from dividing by zero.
    vehicleController->SetExternalInput(target.SteerAngle / std::max(vehicleController->maxSteerAngle, 1.0f),
                                        isRolling ? Sign(target.ForwardSpeed) * kRollingThrottle : 0, 0,
                                        target.IsDrifting ? 1 : 0);
}

}  // namespace gravlin::TavrimoIntegration::Network
