#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/net/replication/net_types.h"
#include "platform/scene/component.h"

namespace gravlin {
class Collider;
class Label;
class NetObject;
class NetSession;
class RigidBody;
class VehicleController;
}  // namespace gravlin

namespace gravlin::TavrimoIntegration::Network {

/// What a car does once its driver's link is gone: it brakes to a stop, turns into a ghost that nobody hits, and
/// waits for its driver. A driver who is not back in time is given up and the car leaves the race.
class RaceGracePeriodManager : public Component {
public:
    enum class GraceState { Active, SlowingDown, GhostMode, Reconnecting, ExpiredDNF, Restored };

    float gracePeriodSeconds = 10;  ///< from the disconnection to giving the driver up
    float slowToStopDuration = 3;   ///< s over which the brake rises to its maximum
    float maxSlowBrakeForce = 0.8f;
    bool useGhostPhysics = true;  ///< the body turns kinematic while ghosted
    Ref<Label> reconnectStatusText;
    Ref<Label> graceTimerText;
    float reconnectPollInterval = 0.5f;  ///< s between looks for the driver's return

    Event<> OnGraceExpired;
    Event<> OnReconnected;
    /// The car has stopped and is a ghost now.
    Event<> OnSlowToStopComplete;

    bool IsDisconnected() const { return isDisconnected; }
    bool IsGhosted() const { return isGhosted; }
    GraceState CurrentState() const { return currentState; }
    float TimeRemaining() const;
    /// 0 without a network car.
    ClientId OwnerClientId() const;

    /// As if the driver had left.
    void ForceDisconnectGrace() { StartGracePeriod(); }
    void ForceReconnectRestore() { RestoreVehicle(); }
    void RestoreVehicle();

private:
    /// After the network car, which would otherwise hand on the driver's last controls, and before the driving model.
    int ExecutionOrder() const override { return -5; }
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    void HandleDisconnect(ClientId clientId);
    void StartGracePeriod();
    void SlowDownStep();
    void GhostStep();
    void ProgressToGhostMode();
    void ExpireGracePeriod();
    void PollForReturn();
    void ShowStatus(const std::string& message);
    /// Only the server and the driver's own game look after the car.
    bool IsRemoteCopy() const;

    GraceState currentState = GraceState::Active;
    bool isDisconnected = false;
    bool isGhosted = false;
    double disconnectTime = 0;  ///< game time, s
    float slowDownTimer = 0;    ///< s
    float reconnectPollTimer = 0;  ///< s
    float elapsedGraceTime = 0;    ///< s since the disconnection, kept while ghosted

    Ref<VehicleController> vehicleController;
    Ref<RigidBody> rb;
    Ref<NetObject> networkVehicle;
    Ref<NetSession> session;
    std::vector<Ref<Collider>> ghostColliders;
};

/// The share of the slow-down that is done, shown as a whole percentage; halves go to the even neighbour.
int SlowDownPercent(float progress);

}  // namespace gravlin::TavrimoIntegration::Network
