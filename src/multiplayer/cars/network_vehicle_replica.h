#pragma once

#include "multiplayer/cars/vehicle_wire_records.h"
#include "platform/net/replication/net_component.h"

namespace gravlin {
class RigidBody;
class VehicleController;
}  // namespace gravlin

namespace gravlin::TavrimoIntegration::Network {

/// A car whose owner drives it with its own physics and publishes its state. Every other peer, the server too, runs
/// its copy on the owner's controls and nudges it towards where the owner says it is.
class NetworkVehicleReplica : public NetComponent {
public:
    float sendRateHz = 30;                 ///< below 1 counts as 1
    float positionCorrectionStrength = 5;  ///< m/s of extra target velocity for each metre of error
    float rotationCorrectionSpeed = 12;    ///< 1/s
    float hardSnapThreshold = 5;           ///< m

    Replicated<NetworkVehicleState> networkState{*this, {}, {.writer = Writer::Owner, .delivery = Delivery::Latest}};

    void ApplyInitialState(const NetworkVehicleState& state);

private:
    /// Before the driving model, which then acts on this step's controls, and after nobody who would set them too.
    int ExecutionOrder() const override { return -10; }
    void OnCreate() override;
    void OnSpawn() override;
    void OnDespawn() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool IsCopy() const { return IsSpawned() && !IsOwner(); }
    void UpdateLocalOwnerSend();
    void HandleNetworkStateChanged();
    void UpdateRemoteVehiclePhysics();
    void SnapToTarget();

    Ref<VehicleController> vehicleController;
    Ref<RigidBody> rb;

    // On every peer but the owner
    NetworkVehicleState target;

    // On the owner
    float sendTimer = 0;  ///< s
    uint64_t currentTick = 0;
};

/// The velocity that pulls a copy `error` metres short of its owner's car towards it in one physics step; the copy's
/// own velocity when it is close enough already.
Vec3 ReplicaNudge(Vec3 velocity, Vec3 targetVelocity, Vec3 error, float correctionStrength);

}  // namespace gravlin::TavrimoIntegration::Network
