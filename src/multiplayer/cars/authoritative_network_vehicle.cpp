/*
 * Takes a networked car from creation to despawn and splits each physics step by role. The server
 * simulates and broadcasts, an owning client sends its controls and then corrects its prediction,
 * and other peers feed the wheels from the last snapshot. The component stays disabled until it
 * spawns, and spawning settles the role before it listens for snapshots or dresses the car.
 */
#include "multiplayer/cars/authoritative_network_vehicle.h"

#include "gameplay/cameras/camera_smooth_follow.h"
#include "multiplayer/cars/host_anti_cheat.h"
#include "multiplayer/session/multiplayer_match_controller.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/driving/vehicle_recovery.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"
#include "vehicles/split_screen/split_screen_camera_manager.h"

namespace gravlin::TavrimoIntegration::Network {

AuthoritativeNetworkVehicle* AuthoritativeNetworkVehicle::FindOwnedBy(ClientId client) {
    for (AuthoritativeNetworkVehicle* car : Scene::FindAll<AuthoritativeNetworkVehicle>())
        if (car->IsSpawned() && car->OwnerClientId() == client) return car;
    return nullptr;
}

void AuthoritativeNetworkVehicle::OnCreate() {
    vehicleController = Object().Get<VehicleController>();
    rb = Object().Get<RigidBody>();
    if (vehicleController) vehicleController->ClearExternalInput();
    SetEnabled(false);
}

void AuthoritativeNetworkVehicle::OnSpawn() {
    SetEnabled(true);
    // This must come before the initial snapshot below: it makes the spawn pose the target, which
    // stays in force if no snapshot has arrived yet.
    ConfigureForRole();
    serverSnapshot.OnChanged.Subscribe(this, &AuthoritativeNetworkVehicle::HandleSnapshotUpdated);
    SetUpIdentity();
    if (IsRemote()) ApplyInitialSnapshot(serverSnapshot.Get());
}

void AuthoritativeNetworkVehicle::OnPhysicsStep() {
    // The server test comes first, so a host's own car is simulated here and does not send intents
    // to itself or reconcile against its own snapshot.
    if (IsServer()) {
        SimulateServerPhysics();
        BroadcastServerSnapshot();
    } else if (IsOwner()) {
        SampleAndSendClientInput();
        ReconcileLocalPrediction();
    } else {
        FeedRemoteWheels();
    }
}

void AuthoritativeNetworkVehicle::OnDespawn() {
    serverSnapshot.OnChanged.Unsubscribe(this);
    networkProfileIndex.OnChanged.Unsubscribe(this);
    networkSkinIndex.OnChanged.Unsubscribe(this);
    // Forgets the client's last sequence number, so that the next intent under the same id is not
    // measured against it and taken for stale.
    if (IsServer()) HostAntiCheat::OnClientDisconnected(OwnerClientId());
    if (vehicleController) vehicleController->ClearExternalInput();
    SetEnabled(false);
}

void AuthoritativeNetworkVehicle::ConfigureForRole() {
    if (rb) {
        // OnFrame places a remote car by hand, so its body must not be moved by forces or gravity
        // as well.
        rb->isKinematic = IsRemote();
        rb->continuousCollision = !IsRemote();
    }
    if (vehicleController) vehicleController->isActive = true;
    // Only where its physics is decided; the owner's prediction follows the move.
    if (IsServer()) Object().GetOrAdd<VehicleRecovery>();
    if (IsOwner()) HandToLocalPlayer();

    // Tick 1 marks this as a real state. Tick 0 means that nothing has been published, and the
    // code that reads snapshots ignores it.
    const VehicleStateSnapshot atRest{
        .ServerTick = 1, .Position = Object().Position(), .Rotation = Object().Rotation()};
    if (IsServer()) {
        Log::Info("[AuthoritativeNetworkVehicle] Configured as SERVER AUTHORITY for ClientId={} (IsHostLocalPlayer={})",
                  OwnerClientId(), TrueOrFalse(IsOwner()));
        serverSnapshot.Set(atRest);
    } else {
        Log::Info("[AuthoritativeNetworkVehicle] Configured as {} for ClientId={}",
                  IsOwner() ? "LOCAL CLIENT (PREDICTION)" : "REMOTE CLIENT (INTERPOLATION)", OwnerClientId());
        // Without this, a remote car would glide towards a default position until its first
        // snapshot came.
        target = atRest;
    }
}

void AuthoritativeNetworkVehicle::HandToLocalPlayer() {
    if (vehicleController) vehicleController->ClearExternalInput();
    BindCameraToVehicle();
    if (auto* spawner = VehicleSpawnManager::Instance()) spawner->RegisterNetworkSpawnedVehicle(vehicleController);
    MultiplayerMatchController::AllPlayersReadyToStart() = true;
}

void AuthoritativeNetworkVehicle::BindCameraToVehicle() {
    if (IsScreenSplit()) return;
    CameraSmoothFollow* follower = Scene::Find<CameraSmoothFollow>();
    if (!follower && Camera::Main()) follower = &Camera::Main()->Object().Add<CameraSmoothFollow>();
    // A camera with a nonzero playerId that already has a target is left alone. One with playerId
    // 0 is taken over even if it was following something.
    if (!follower || (follower->playerId != 0 && follower->target)) return;
    follower->target = Object();
    Log::Info("[AuthoritativeNetworkVehicle] Bound CameraSmoothFollow to local vehicle '{}'.", Object().name);
}

}  // namespace gravlin::TavrimoIntegration::Network
