/*
 * Runs the server's half of the car. Intents that pass the check replace the held controls, each
 * physics step applies those controls, and a timer decides when the resulting state is published.
 * A host's own car is driven by its local input instead, and the snapshot takes its steering and
 * drift from the controller.
 */
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/cars/host_anti_cheat.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

constexpr float kDefaultSteerLock = 35;  ///< degrees
/// A car that slides this fast counts as drifting whatever its driver holds, m/s.
constexpr float kSlideSideways = 2.5f;
constexpr float kSlideForward = 4;

}  // namespace

void AuthoritativeNetworkVehicle::ReceiveIntent(VehicleInputIntent intent) {
    // A refused intent changes nothing, so the car goes on with the last controls that were
    // accepted.
    if (HostAntiCheat::ValidateAndSanitize(OwnerClientId(), intent)) currentServerInput = intent;
}

void AuthoritativeNetworkVehicle::SimulateServerPhysics() {
    if (!vehicleController) return;
    const VehicleInputIntent& input = currentServerInput;
    if (IsOwner()) {
        vehicleController->ClearExternalInput();
    } else {
        vehicleController->SetExternalInput(input.Steer, input.Throttle, input.Brake, input.Drift ? 1 : 0);
    }
    ++serverTick;
}

void AuthoritativeNetworkVehicle::BroadcastServerSnapshot() {
    snapshotTimer += Time::kPhysicsStep;
    // Sending waits for a whole physics step, so the real rate can be lower than the setting: if a
    // step were 0.02 s, 30 Hz would send on every second step, 25 times a second.
    if (snapshotTimer < 1 / std::max(snapshotSendRateHz, 1.0f)) return;
    snapshotTimer = 0;

    const bool isDrivenHere = IsOwner() && vehicleController;
    const float steer = isDrivenHere ? vehicleController->inputHorizontal : currentServerInput.Steer;
    const bool isDriftHeld = isDrivenHere ? vehicleController->inputDrift > 0.5f : currentServerInput.Drift;
    const Vec3 velocity = rb ? rb->Velocity() : Vec3{};
    // In the car's own axes x is the sideways slide and z the forward speed. Sliding at 3 m/s
    // while going 5 m/s forward counts as a drift, but the same slide at 2 m/s forward does not.
    const Vec3 own = Object().DirectionToLocal(velocity);
    serverSnapshot.Set({
        .ServerTick = serverTick,
        .LastProcessedInputSeq = IsOwner() ? 0 : currentServerInput.SequenceNumber,
        .Position = Object().Position(),
        .Rotation = Object().Rotation(),
        .Velocity = velocity,
        .AngularVelocity = rb ? rb->AngularVelocity() : Vec3{},
        .SteerAngle = steer * (vehicleController ? vehicleController->maxSteerAngle : kDefaultSteerLock),
        .ForwardSpeed = own.z,
        .IsDrifting = isDriftHeld || (std::abs(own.x) > kSlideSideways && std::abs(own.z) > kSlideForward),
    });
}

}  // namespace gravlin::TavrimoIntegration::Network
