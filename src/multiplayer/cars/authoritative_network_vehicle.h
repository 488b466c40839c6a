#pragma once

#include <string>

#include "multiplayer/cars/reconciliation.h"
#include "platform/net/replication/net_component.h"

namespace gravlin {
class RigidBody;
class VehicleController;
namespace VehicleCustomization {
struct VehicleConfigProfileSO;
}
}  // namespace gravlin

namespace gravlin::TavrimoIntegration::Network {

/// The template of the car that can wear any vehicle's looks.
inline constexpr const char* kGenericNetworkCar = "Network_Authoritative_Car";

/// A car in an online race. The server drives it by its owner's controls and publishes its state; the owner drives
/// its own copy at once and is pulled towards the server's; everybody else glides after the latest snapshot.
class AuthoritativeNetworkVehicle : public NetComponent {
public:
    float snapshotSendRateHz = 30;
    float positionLerpSpeed = 16;          ///< 1/s
    float rotationLerpSpeed = 18;          ///< 1/s
    float hardSnapDistance = 12;           ///< m
    float reconciliationTolerance = 1.5f;  ///< m
    float reconciliationSpeed = 3.5f;      ///< 1/s

    Replicated<VehicleStateSnapshot> serverSnapshot{*this, {}, {.delivery = Delivery::Latest}};
    Replicated<int> networkProfileIndex{*this, -1};  ///< below 0: not chosen yet
    Replicated<int> networkSkinIndex{*this};
    Replicated<std::string> networkDriverName{*this, "Driver"};
    Replicated<float> networkDriftScore{*this};
    Replicated<float> networkBestDriftScore{*this};
    Replicated<float> networkDriftMultiplier{*this, 1};

    ServerCall<VehicleInputIntent> SubmitInputIntentRpc{*this, &AuthoritativeNetworkVehicle::ReceiveIntent};
    ServerCall<int /*profile*/, int /*skin*/> RequestApplyCustomizationServerRpc{
        *this, &AuthoritativeNetworkVehicle::ReceiveCustomization};
    ServerCall<std::string> SubmitDriverNameServerRpc{*this, &AuthoritativeNetworkVehicle::ReceiveDriverName};
    ServerCall<float /*score*/, float /*best*/, float /*multiplier*/> SubmitDriftScoreServerRpc{
        *this, &AuthoritativeNetworkVehicle::ReceiveDriftScore};

    /// The spawned car of that client, if there is one.
    static AuthoritativeNetworkVehicle* FindOwnedBy(ClientId client);

    std::string DriverName() const;
    float DriftScore() const { return networkDriftScore.Get(); }
    float BestDriftScore() const { return networkBestDriftScore.Get(); }
    float DriftMultiplier() const { return networkDriftMultiplier.Get(); }
    bool IsDrifting() const { return serverSnapshot.Get().IsDrifting; }
    /// How often this peer's own car has jumped to the server's state because its prediction had gone astray.
    int HardSnapCount() const { return hardSnapCount; }
    /// How often this peer's own car has taken the server's at once because one lay over and the other did not.
    int RightedCount() const { return rightedCount; }

    void ApplyInitialSnapshot(const VehicleStateSnapshot& snapshot);
    /// These two do nothing but on the server.
    void SetProfileAndSkinServer(int profileIndex, int skinIndex);
    void SetDriverNameServer(const std::string& driverName);

private:
    using Profile = VehicleCustomization::VehicleConfigProfileSO;

    /// Before the driving model, which then acts on this step's controls.
    int ExecutionOrder() const override { return -10; }
    void OnCreate() override;
    void OnSpawn() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDespawn() override;

    bool IsRemote() const { return IsSpawned() && !IsServer() && !IsOwner(); }
    void ConfigureForRole();
    void HandToLocalPlayer();
    void BindCameraToVehicle();

    void ReceiveIntent(VehicleInputIntent intent);
    void SimulateServerPhysics();
    void BroadcastServerSnapshot();

    void SampleAndSendClientInput();
    void ReconcileLocalPrediction();

    void HandleSnapshotUpdated();
    void FeedRemoteWheels();

    void SetUpIdentity();
    void ReceiveCustomization(int profileIndex, int skinIndex);
    void ReceiveDriverName(std::string driverName) { SetDriverNameServer(driverName); }
    void ReceiveDriftScore(float currentScore, float bestScore, float multiplier);
    void ApplyNetworkProfileAndSkin();
    void SwapVisualShell(const Profile& profile, int skinIndex);

    Ref<VehicleController> vehicleController;
    Ref<RigidBody> rb;
    Ref<SceneObject> currentVisualShell;

    // On the server
    uint32_t serverTick = 0;
    float snapshotTimer = 0;  ///< s
    VehicleInputIntent currentServerInput;

    // On the owner
    uint32_t clientInputSequence = 0;
    PredictionLead lead;
    int hardSnapCount = 0;
    int rightedCount = 0;

    // On everybody else
    VehicleStateSnapshot target;
};

}  // namespace gravlin::TavrimoIntegration::Network
