/*
 * Keeps copies of an owner-driven car in step with it. The owner publishes its pose, velocities
 * and controls at a limited rate; other peers keep the latest state as their target, run the same
 * controls through their own physics and bend the velocity to close the gap. A copy further off
 * than hardSnapThreshold is placed on the target outright, either when a state arrives or in a
 * physics step.
 */
#include "multiplayer/cars/network_vehicle_replica.h"

#include "platform/core/log.h"
#include "platform/net/replication/net_session.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

constexpr float kCloseEnough = 0.05f;  ///< m
constexpr float kNudgeRate = 8;        ///< 1/s
constexpr float kDriftAbove = 0.5f;

}  // namespace

Vec3 ReplicaNudge(Vec3 velocity, Vec3 targetVelocity, Vec3 error, float correctionStrength) {
    // Within 5 cm the copy keeps its own velocity, so it does not jitter around the target.
    if (Length(error) <= kCloseEnough) return velocity;
    const float k = std::clamp(kNudgeRate * Time::kPhysicsStep, 0.0f, 1.0f);
    // The wanted velocity grows with the gap: 2 m of error at strength 5 asks for 10 m/s on top of
    // the owner's velocity. Only the share k of the change is made in one step, which spreads the
    // pull over several.
    return velocity + (targetVelocity + error * correctionStrength - velocity) * k;
}

void NetworkVehicleReplica::OnCreate() {
    vehicleController = Object().Get<VehicleController>();
    rb = Object().Get<RigidBody>();
}

void NetworkVehicleReplica::OnSpawn() {
    if (IsOwner()) {
        if (vehicleController) {
            vehicleController->ClearExternalInput();
            vehicleController->isActive = true;
        }
        Log::Info("[NetworkVehicleReplica] Configured LOCAL player vehicle (Owner: {})", OwnerClientId());
    } else {
        // The copy's own pose is the first target, so it holds its place if the owner has not
        // published yet and the call below returns early.
        target = {.Position = Object().Position(), .Rotation = Object().Rotation()};
        ApplyInitialState(networkState.Get());
        Log::Info("[NetworkVehicleReplica] Configured REMOTE-CONTROLLED physics vehicle (Owner: {})", OwnerClientId());
    }
    networkState.OnChanged.Subscribe(this, &NetworkVehicleReplica::HandleNetworkStateChanged);
}

void NetworkVehicleReplica::OnDespawn() {
    networkState.OnChanged.Unsubscribe(this);
    // Otherwise the controller would be left with the last controls it was fed.
    if (vehicleController) vehicleController->ClearExternalInput();
}

void NetworkVehicleReplica::ApplyInitialState(const NetworkVehicleState& state) {
    // Tick 0 is a state that was never published; the owner's count starts at 1.
    if (state.Tick == 0) return;
    // Slerp and poses need a rotation of unit length, which a received one may not have exactly,
    // so it is normalized wherever it is used.
    Object().SetPose({state.Position, glm::normalize(state.Rotation)});
    target.Position = state.Position;
    target.Rotation = state.Rotation;
    target.Velocity = state.Velocity;
}

void NetworkVehicleReplica::OnFrame() {
    if (IsSpawned() && IsOwner()) UpdateLocalOwnerSend();
}

void NetworkVehicleReplica::UpdateLocalOwnerSend() {
    sendTimer += Time::Delta();
    // The timer is checked once a frame, so at most one state goes out per frame, however high the
    // rate is set.
    if (sendTimer < 1 / std::max(sendRateHz, 1.0f)) return;
    sendTimer = 0;
    networkState.Set({
        .Tick = ++currentTick,
        .Position = Object().Position(),
        .Rotation = Object().Rotation(),
        .Velocity = rb ? rb->Velocity() : Vec3{},
        .AngularVelocity = rb ? rb->AngularVelocity() : Vec3{},
        .SteerInput = vehicleController ? vehicleController->InputHorizontal() : 0,
        .ThrottleInput = vehicleController ? vehicleController->InputVertical() : 0,
        .BrakeInput = vehicleController ? vehicleController->InputBrake() : 0,
        .IsDrifting = vehicleController && vehicleController->InputDrift() > kDriftAbove,
    });
}

void NetworkVehicleReplica::HandleNetworkStateChanged() {
    // The owner subscribes as well, but must not follow its own published state, which is older
    // than its car.
    if (!IsCopy()) return;
    target = networkState.Get();
    if (Distance(Object().Position(), target.Position) > hardSnapThreshold) SnapToTarget();
}

void NetworkVehicleReplica::OnPhysicsStep() {
    // A copy whose owner has gone follows nothing: the server's copy is then the grace period's to stop.
    const bool hasOwner = !IsServer() || Session()->IsConnected(OwnerClientId());
    // Only the server looks up the connection. Other clients take the owner as present and keep
    // following the last state.
    if (IsCopy() && hasOwner) UpdateRemoteVehiclePhysics();
}

void NetworkVehicleReplica::UpdateRemoteVehiclePhysics() {
    if (!vehicleController) return;
    // The controls go in even without a body to correct. They keep the copy moving plausibly
    // between states, so the nudge has less to make up.
    vehicleController->SetExternalInput(target.SteerInput, target.ThrottleInput, target.BrakeInput,
                                        target.IsDrifting ? 1 : 0);
    if (!rb) return;
    const Vec3 error = target.Position - Object().Position();
    // Checked again here because the copy can stray between states, for instance when it is held
    // up by a collision.
    if (Length(error) > hardSnapThreshold) {
        SnapToTarget();
    } else {
        // Changing the velocity and not the position leaves the move to the physics, so the copy
        // still collides on its way.
        rb->SetVelocity(ReplicaNudge(rb->Velocity(), target.Velocity, error, positionCorrectionStrength));
    }
    // The clamp stops a high correction speed from turning the car past its target.
    const float turn = std::clamp(Time::kPhysicsStep * rotationCorrectionSpeed, 0.0f, 1.0f);
    Object().SetRotation(Slerp(Object().Rotation(), glm::normalize(target.Rotation), turn));
}

void NetworkVehicleReplica::SnapToTarget() {
    Object().SetPose({target.Position, glm::normalize(target.Rotation)});
    Object().SkipInterpolation();
    if (!rb) return;
    // The velocities move with the pose; with its old ones the car would at once leave the place
    // it was put.
    rb->SetVelocity(target.Velocity);
    rb->SetAngularVelocity(target.AngularVelocity);
}

}  // namespace gravlin::TavrimoIntegration::Network
