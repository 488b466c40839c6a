/*
 * Leads a car through its driver's absence as a small state machine. HandleDisconnect starts it,
 * the physics step brakes the car and then counts down the wait, and the end is either
 * RestoreVehicle or ExpireGracePeriod. The frame callback looks for the driver's return at
 * intervals while isDisconnected is set, so both endings clear that flag. Copies of the car on
 * other players' machines take no steps of their own.
 */
#include "multiplayer/disconnects/race_grace_period_manager.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/net/replication/net_object.h"
#include "platform/net/replication/net_session.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "platform/ui/label.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

constexpr float kStoppedSpeed = 0.1f;         ///< m/s
constexpr float kEarliestGhostProgress = 0.5f;  ///< a car that stops sooner than this still waits

}  // namespace

int SlowDownPercent(float progress) {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<double>(progress) * 100));
}

// Stays at the full period while the car slows down, because elapsedGraceTime is first updated in
// GhostStep.
float RaceGracePeriodManager::TimeRemaining() const {
    return std::max(0.0f, gracePeriodSeconds - elapsedGraceTime);
}

ClientId RaceGracePeriodManager::OwnerClientId() const {
    return networkVehicle ? networkVehicle->OwnerClientId() : kServerClientId;
}

void RaceGracePeriodManager::OnCreate() {
    vehicleController = Object().Get<VehicleController>();
    rb = Object().Get<RigidBody>();
    networkVehicle = Object().Get<NetObject>();
}

void RaceGracePeriodManager::OnStart() {
    session = NetSession::Current();
    if (session) session->OnClientDisconnected.Subscribe(this, &RaceGracePeriodManager::HandleDisconnect);
}

void RaceGracePeriodManager::OnDestroy() {
    if (session) session->OnClientDisconnected.Unsubscribe(this);
}

// A car without a spawned network object is not a remote copy, so its grace steps run locally.
bool RaceGracePeriodManager::IsRemoteCopy() const {
    return networkVehicle && networkVehicle->IsSpawned() && !networkVehicle->Session()->IsServer() &&
           !networkVehicle->IsOwner();
}

void RaceGracePeriodManager::HandleDisconnect(ClientId clientId) {
    if (networkVehicle && networkVehicle->IsSpawned() && !IsRemoteCopy() && clientId == OwnerClientId())
        StartGracePeriod();
}

// A repeated call during the absence changes nothing, so the deadline is not pushed back. After a
// return it starts afresh, with the timers set back to zero.
void RaceGracePeriodManager::StartGracePeriod() {
    if (isDisconnected) return;
    isDisconnected = true;
    currentState = GraceState::SlowingDown;
    disconnectTime = Time::Now();
    slowDownTimer = 0;
    elapsedGraceTime = 0;
    reconnectPollTimer = 0;
    Log::Info("[RaceGracePeriod] Grace period started. Disconnect time: {:.2f}", disconnectTime);
    ShowStatus("Disconnected — slowing down...");
}

void RaceGracePeriodManager::OnPhysicsStep() {
    if (IsRemoteCopy()) return;
    if (currentState == GraceState::GhostMode) {
        GhostStep();
    } else if (currentState == GraceState::SlowingDown) {
        SlowDownStep();
    }
}

// The brake grows in proportion to the time spent: with the defaults, 1.5 s of 3 s is a progress
// of 0.5 and a brake of 0.4. The lower bound on the divisor keeps a duration of zero from dividing
// by zero; the car then becomes a ghost in its first step.
void RaceGracePeriodManager::SlowDownStep() {
    slowDownTimer += Time::kPhysicsStep;
    const float progress = std::clamp(slowDownTimer / std::max(slowToStopDuration, 1e-3f), 0.0f, 1.0f);
    if (vehicleController) vehicleController->SetExternalInput(0, 0, maxSlowBrakeForce * progress, 0);
    // With the default duration, a car that already stands still becomes a ghost after 1.5 s at
    // the earliest.
    const bool hasStopped = rb && progress >= kEarliestGhostProgress && Length(rb->Velocity()) < kStoppedSpeed;
    // Half a step of slack, or rounding in the sum of steps would cost the slow-down one more.
    const bool isDone = slowDownTimer + Time::kPhysicsStep / 2 >= slowToStopDuration;
    if (hasStopped || isDone) return ProgressToGhostMode();
    ShowStatus(fmt::format("Slowing down... {}%", SlowDownPercent(progress)));
}

void RaceGracePeriodManager::ProgressToGhostMode() {
    isGhosted = true;
    currentState = GraceState::GhostMode;
    Log::Info("[RaceGracePeriod] Vehicle entering ghost mode.");
    if (rb) {
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
        if (useGhostPhysics) rb->isKinematic = true;
    }
    // The list doubles as the record of what to switch on again in RestoreVehicle, so it is filled
    // only when empty.
    if (ghostColliders.empty()) {
        for (Collider* collider : Object().GetAll<Collider>()) {
            collider->SetEnabled(false);
            ghostColliders.emplace_back(*collider);
        }
    }
    OnSlowToStopComplete.Raise();
    ShowStatus("Vehicle stopped — waiting for reconnect...");
}

// The wait is measured from the disconnection, so 3 s of braking leave 7 s of a 10 s period.
// Expiry is checked only here: a slow-down longer than the period is finished first, and the next
// step gives the driver up.
void RaceGracePeriodManager::GhostStep() {
    elapsedGraceTime = static_cast<float>(Time::Now() - disconnectTime);
    if (elapsedGraceTime >= gracePeriodSeconds) ExpireGracePeriod();
}

// State and flag change before the event is raised, so its listeners see ExpiredDNF. The car
// itself is removed last, once the listeners and the status line are done with it.
void RaceGracePeriodManager::ExpireGracePeriod() {
    currentState = GraceState::ExpiredDNF;
    isDisconnected = false;
    Log::Warning("[RaceGracePeriod] Grace period expired. Player marked DNF.");
    if (vehicleController) vehicleController->isActive = false;
    OnGraceExpired.Raise();
    ShowStatus("Disconnected too long — marked DNF.");
    if (networkVehicle && networkVehicle->IsSpawned()) {
        networkVehicle->Despawn();
    } else {
        Object().Destroy();
    }
}

void RaceGracePeriodManager::OnAfterFrame() {
    if (!isDisconnected) return;
    reconnectPollTimer += Time::Delta();
    if (reconnectPollTimer < reconnectPollInterval) return;
    reconnectPollTimer = 0;
    PollForReturn();
}

// A second way back besides PlayerReconnectHandler. It asks the session only on the server, and
// only while the car is spawned.
void RaceGracePeriodManager::PollForReturn() {
    const NetSession* server = networkVehicle && networkVehicle->IsSpawned() ? networkVehicle->Session() : nullptr;
    if (server && server->IsServer() && server->IsConnected(OwnerClientId())) RestoreVehicle();
}

// Can be reached from the poll, from PlayerReconnectHandler and by force; the first call takes
// effect and later ones return at once until a new disconnection changes the state. It also runs
// for a car that was never in a grace period.
void RaceGracePeriodManager::RestoreVehicle() {
    if (currentState == GraceState::Restored) return;
    Log::Info("[RaceGracePeriod] Player reconnected! Restoring vehicle within grace period.");
    isDisconnected = false;
    isGhosted = false;
    currentState = GraceState::Restored;
    if (rb) rb->isKinematic = false;
    for (const Ref<Collider>& collider : ghostColliders)
        if (collider) collider->SetEnabled(true);
    // Must be emptied, or the next ghosting would find the list filled and leave the colliders on.
    ghostColliders.clear();
    if (vehicleController) {
        // Lifts the braking input that SlowDownStep set, so that the driver's controls count
        // again.
        vehicleController->ClearExternalInput();
        vehicleController->isActive = true;
    }
    OnReconnected.Raise();
    ShowStatus("Reconnected! Resuming race.");
}

void RaceGracePeriodManager::ShowStatus(const std::string& message) {
    SetText(reconnectStatusText, message);
    // Rounded up, so that 6.2 s left reads as 7 and 0 appears only when the time is used up.
    const auto secondsLeft = static_cast<int>(std::ceil(TimeRemaining()));
    SetText(graceTimerText, fmt::format("Reconnect: {}s remaining", secondsLeft));
    Log::Info("[RaceGracePeriod] {}", message);
}

}  // namespace gravlin::TavrimoIntegration::Network
