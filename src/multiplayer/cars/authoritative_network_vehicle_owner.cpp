/*
 * Runs the owning client's half of prediction in each physics step. It numbers and sends the
 * current controls, then compares the local car with the latest server snapshot and applies
 * whatever correction Reconcile returns. Sending comes first, so the sequence number used to
 * measure the lead already counts this step.
 */
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/cars/reconciliation.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/input/game_input.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

constexpr float kDriftHeldAbove = 0.1f;

}  // namespace

void AuthoritativeNetworkVehicle::SampleAndSendClientInput() {
    // Counting up before use makes the first number 1, which leaves 0 free to mean that no intent
    // has been processed.
    VehicleInputIntent intent{.SequenceNumber = ++clientInputSequence, .Timestamp = static_cast<float>(Time::Now())};
    // An inactive car sends full brake and ignores the player's devices, so the server holds its
    // copy still too.
    if (vehicleController && !vehicleController->isActive) {
        intent.Brake = 1;
    } else {
        intent.Steer = GameInput::GetAxis("Horizontal");
        intent.Throttle = GameInput::GetAxis("Vertical");
        intent.Brake = GameInput::GetAxis("Brake");
        intent.Drift = GameInput::GetKey(Key::LeftShift) || GameInput::GetButton("Drift");
    }
    SubmitInputIntentRpc(intent);
}

void AuthoritativeNetworkVehicle::ReconcileLocalPrediction() {
    const VehicleStateSnapshot& server = serverSnapshot.Get();
    if (server.ServerTick == 0) return;
    // The snapshot describes the car as of an older input, and the lead says how many steps the
    // prediction has run since. If no input has been processed yet, the state is compared without
    // a lead.
    const int stepsAhead = server.LastProcessedInputSeq == 0 ? 0 : lead.Steps(server, clientInputSequence);
    // Without a body the server's own velocities stand in, so they add no difference of their own.
    const CarMotion local{Object().WorldPose(), rb ? rb->Velocity() : server.Velocity,
                          rb ? rb->AngularVelocity() : server.AngularVelocity};
    const auto [kind, motion] = Reconcile(local, server, static_cast<float>(stepsAhead) * Time::kPhysicsStep,
                                          vehicleController && vehicleController->inputDrift > kDriftHeldAbove,
                                          {hardSnapDistance, reconciliationTolerance, reconciliationSpeed});
    if (kind == Correction::Kind::None) return;

    Object().SetPose(motion.pose);
    if (rb) {
        rb->SetVelocity(motion.velocity);
        rb->SetAngularVelocity(motion.angularVelocity);
    }
    // The other corrections are small pulls, which keep interpolation and are neither counted nor
    // logged. The two jumps skip it, or the car would be drawn sliding across the gap.
    if (kind == Correction::Kind::Right) {
        Object().SkipInterpolation();
        ++rightedCount;
        Log::Info(
            "[AuthoritativeNetworkVehicle] Took the server's car, {:.1f} m away and the other way up, at tick {}.",
            Distance(local.pose.position, motion.pose.position), server.ServerTick);
    } else if (kind == Correction::Kind::Snap) {
        Object().SkipInterpolation();
        ++hardSnapCount;
        Log::Warning("[AuthoritativeNetworkVehicle] Snapped {:.1f} m to the server's car at tick {} ({} steps ahead).",
                     Distance(local.pose.position, motion.pose.position), server.ServerTick, stepsAhead);
    }
}

}  // namespace gravlin::TavrimoIntegration::Network
