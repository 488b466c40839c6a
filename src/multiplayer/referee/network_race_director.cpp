/*
 * Runs an online race as a state machine: waiting, grid countdown, racing, finished, and back to
 * waiting. The server advances it from the physics step, while clients only keep their own clock
 * and send notices such as GO, timer expiry and restart requests. When time is up the race does
 * not end at once: `lastScoresDue` freezes the clock and opens a short wait for last scores, after
 * which placements are worked out and broadcast. The sets of drivers who started or timed out
 * belong to one race and are emptied on the way back to waiting, whereas `hasPostedResults`
 * outlives that reset.
 */
#include "multiplayer/referee/network_race_director.h"

#include "game_state/preference_keys.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/referee/race_messages.h"
#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "vehicles/driving/vehicle_controller.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

/// Drivers load at different speeds, so a GO this soon after the race's start starts its clock again, s. It is counted
/// from the race's own start, so that late GOs together lengthen a race by this much at most.
constexpr float kLateStartWindow = 25;
// How long the results stand before the director goes back to waiting by itself.
constexpr float kPostMatchSeconds = 30;
/// Once the race's time is up, the longest wait for the score that each driver's own clock ended on, s: the clocks
/// started with GOs a little apart, and a driver who never sends theirs must not hold the race up.
constexpr float kLastScoreWaitSeconds = 4;
/// Keeps rounding in a sum of physics steps from costing a timer one more step, s.
constexpr float kTimerSlack = Time::kPhysicsStep / 2;

/// Adds a physics step; true, with the timer back at 0, when it has reached `seconds`.
bool Elapses(float& timer, float seconds) {
    timer += Time::kPhysicsStep;
    // A sum that falls short of `seconds` by less than half a step counts as reached.
    if (timer + kTimerSlack < seconds) return false;
    timer = 0;
    return true;
}

}  // namespace

bool NetworkRaceDirector::IsUsableLimit(float seconds) {
    constexpr float kShortestRace = 5;
    // The bound itself is refused, so 5 s is too short. Infinity would pass the comparison and
    // give a race that never times out, hence the finite check.
    return std::isfinite(seconds) && seconds > kShortestRace;
}

PendingEvent& NetworkRaceDirector::Pending() {
    return Global<PendingEvent>();
}

// With no director yet, the event is parked in `Pending` for `OnCreate` to pick up. An unusable
// limit discards the whole event, its id and name included.
void NetworkRaceDirector::AnnounceEvent(const PendingEvent& event) {
    if (Instance()) return Instance()->SetEventTimeLimit(event.timeLimit, event.id, event.name);
    if (IsUsableLimit(event.timeLimit)) Pending() = event;
}

// False without a session, so an offline director never advances its phases.
bool NetworkRaceDirector::IsServer() const {
    return session && session->IsServer();
}

bool NetworkRaceDirector::IsClient() const {
    return session && session->IsClient();
}

void NetworkRaceDirector::OnCreate() {
    if (!ClaimInstance()) return;
    session = NetSession::Current();
    // An announced event goes before the stored preference; if neither has a usable limit, the
    // field's own value stays.
    if (IsUsableLimit(Pending().timeLimit)) {
        driftArenaTimeLimitSeconds = Pending().timeLimit;
        Log::Info("[NetworkRaceDirector] Applied PendingEventTimeLimit: {}s (Event: '{}')", Pending().timeLimit,
                  Pending().id);
    } else if (const float stored = Preferences::GetFloat(keys::kActiveEventTimeLimit); IsUsableLimit(stored)) {
        driftArenaTimeLimitSeconds = stored;
        Log::Info("[NetworkRaceDirector] Injected ActiveEvent_TimeLimit: {}s", stored);
    }
}

void NetworkRaceDirector::OnStart() {
    session = NetSession::Current();
    if (!session || Instance() != this) return;
    session->OnClientConnected.Subscribe(this, &NetworkRaceDirector::HandlePlayerConnected);
    session->OnClientDisconnected.Subscribe(this, &NetworkRaceDirector::HandlePlayerDisconnected);
    RegisterNetworkMessageHandlers();
    // Comes after the subscription, so that drivers who connected earlier are entered too and
    // nobody falls between the two.
    RegisterConnectedDrivers();
}

void NetworkRaceDirector::OnPhysicsStep() {
    // Time that is up stays up while the last scores come in.
    if (currentPhase == RacePhase::ActiveRacing && !lastScoresDue)
        elapsedRaceTime = static_cast<float>(std::max(Time::Now() - raceStartTime, 0.0));
    // The clock above runs on clients too; the phases below are the server's alone.
    if (!IsServer()) return;
    switch (currentPhase) {
        case RacePhase::WaitingForPlayers: return UpdateWaitingForPlayers();
        case RacePhase::GridCountdown: return UpdateCountdown();
        case RacePhase::ActiveRacing: return UpdateRace();
        default: return;
    }
}

void NetworkRaceDirector::OnDestroy() {
    if (session && Instance() == this) UnregisterNetworkMessageHandlers();
}

void NetworkRaceDirector::SetEventTimeLimit(float limit, const std::string& eventId, const std::string& eventName) {
    if (!IsUsableLimit(limit)) return;
    // Written to both places, so that a director created later starts with the same limit. An
    // empty id or name leaves the pending one as it was.
    driftArenaTimeLimitSeconds = Pending().timeLimit = limit;
    if (!eventId.empty()) Pending().id = eventId;
    if (!eventName.empty()) Pending().name = eventName;
    Log::Info("[NetworkRaceDirector] Configured event duration limit: {}s (Event: '{}' / '{}')", limit, eventId,
              eventName);
}

float NetworkRaceDirector::TimeLimit() const {
    return gameMode == MatchGameMode::DriftArena ? driftArenaTimeLimitSeconds : maxRaceTimeSeconds;
}

void NetworkRaceDirector::UpdateWaitingForPlayers() {
    // Once results are out, no countdown starts by itself; `RequestRestart` lifts this on the
    // server.
    if (hasPostedResults) return;
    if (!playerStates.empty() && Elapses(waitingTimer, cinematicIntroDelaySeconds)) StartGridCountdown();
}

void NetworkRaceDirector::UpdateCountdown() {
    if (!Elapses(countdownTimer, countdownTickSeconds)) return;
    // From a count of 3, successive ticks broadcast 2, 1 and 0, and the fourth starts the race.
    if (--currentCountdownValue < 0) {
        StartActiveRacing();
        return;
    }
    BroadcastCountdownClientRpc(currentCountdownValue);
    SetStatus(currentCountdownValue > 0 ? fmt::format("Grid countdown: {}...", currentCountdownValue)
                                        : "Grid countdown: GO!");
}

void NetworkRaceDirector::UpdateRace() {
    // Must come before the time check: a driver's expired timer can open the wait while the frozen
    // clock is still under the limit, and the race would then never be concluded from here.
    if (lastScoresDue) return ConcludeRace();
    if (elapsedRaceTime < TimeLimit()) return CheckForDNFs(disconnectGracePeriodSeconds);
    Log::Warning("[NetworkRaceDirector] Match duration limit ({}s) reached. Finishing match.", TimeLimit());
    ConcludeRace();
}

// Called again on each step during the wait. If time is up at 100, the deadline is 104: with the
// last score in at 101.5 the race finishes on the next step, and a driver who stays silent is
// ranked at 104.
void NetworkRaceDirector::ConcludeRace() {
    if (currentPhase != RacePhase::ActiveRacing) return;
    if (!lastScoresDue) {
        lastScoresDue = Time::Now() + kLastScoreWaitSeconds;
        Log::Info("[NetworkRaceDirector] Time is up. Waiting for every driver's last score.");
        // Whoever is away now, with their own clock still running, did not finish, whether or not their grace has run
        // out: decided here once, so that neither the end of a grace nor a return during the wait changes it.
        CheckForDNFs(0);
    }
    const auto owes = [this](const auto& entry) { return OwesLastScore(entry.first, entry.second); };
    if (Time::Now() < *lastScoresDue && std::ranges::any_of(playerStates, owes)) return;
    for (const auto& [client, driver] : playerStates)
        if (OwesLastScore(client, driver))
            Log::Warning("[NetworkRaceDirector] No last score from ClientId={}. Ranked on its report before.", client);
    FinishRace();
}

bool NetworkRaceDirector::OwesLastScore(ClientId clientId, const PlayerRaceState& driver) const {
    // Those who left or finished the track already have their place.
    return !driver.isDisconnected && !driver.isFinished && !driversTimedOut.contains(clientId);
}

bool NetworkRaceDirector::StartGridCountdown() {
    if (currentPhase != RacePhase::WaitingForPlayers) return false;
    // Enters whoever is connected now, as a reset has emptied the list. If it is still empty the
    // phase stays at waiting, and a later attempt can succeed.
    RegisterConnectedDrivers();
    if (playerStates.empty()) {
        Log::Warning("[NetworkRaceDirector] Cannot start countdown — no players connected.");
        return false;
    }
    currentCountdownValue = countdownTicks;
    countdownTimer = 0;
    SetAllVehiclesActive(false);
    SetPhase(RacePhase::GridCountdown);
    SetStatus("Grid countdown starting...");
    return true;
}

bool NetworkRaceDirector::StartActiveRacing() {
    if (currentPhase != RacePhase::GridCountdown) return false;
    // Started before the phase is announced, so listeners already find the new race's clock at 0.
    StartRaceClock();
    SetAllVehiclesActive(true);
    NotifyMigrationOfStart();
    SetPhase(RacePhase::ActiveRacing);
    SetStatus("Race STARTED - GO!");
    return true;
}

void NetworkRaceDirector::NotifyClientRaceStarted() {
    // The server is asked first, so a peer that is both server and client handles its GO directly
    // instead of sending a message.
    if (IsServer()) return HandleClientRaceStarted(session->LocalClientId());
    if (!IsClient()) return;
    session->SendToServer(RaceMessages::kStartedRace, Encode(session->LocalClientId()));
    // The client restarts its own clock at its GO without waiting for an answer.
    if (MayRestartRaceClock()) RestartRaceClock();
}

void NetworkRaceDirector::HandleClientRaceStarted(ClientId clientId) {
    // A driver has one GO a race; more would let them hold the clock back for good.
    if (!driversStarted.insert(clientId).second)
        return Log::Warning("[NetworkRaceDirector] ClientId={} sent another GO. Ignored.", clientId);
    if (hasPostedResults && currentPhase == RacePhase::WaitingForPlayers) {
        return Log::Warning(
            "[NetworkRaceDirector] ClientId={} sent a GO after this match's results. Ignored: only the restart of "
            "that race's host starts another race.",
            clientId);
    }
    Log::Info("[NetworkRaceDirector] ClientId={} notified race started (GO).", clientId);
    if (MayRestartRaceClock()) {
        RestartRaceClock();
        return Log::Info("[NetworkRaceDirector] Synchronized authoritative race start time with client GO.");
    }
    // A GO may arrive before any countdown. `StartActiveRacing` accepts only the countdown phase,
    // so the phase is set directly, without announcing a countdown that never ran. In a late or
    // finished race the call below simply refuses.
    if (currentPhase == RacePhase::WaitingForPlayers) currentPhase = RacePhase::GridCountdown;
    StartActiveRacing();
}

bool NetworkRaceDirector::MayRestartRaceClock() const {
    // Once time is up the clock stands where it stopped: the finish times are read from it.
    return currentPhase == RacePhase::ActiveRacing && Time::Now() - firstStartTime < kLateStartWindow && !lastScoresDue;
}

// Only here is `firstStartTime` set. With a start at 100, a GO at 110 moves `raceStartTime` to
// 110, yet the window still closes at 125.
void NetworkRaceDirector::StartRaceClock() {
    firstStartTime = Time::Now();
    RestartRaceClock();
}

void NetworkRaceDirector::RestartRaceClock() {
    raceStartTime = Time::Now();
    elapsedRaceTime = 0;
}

void NetworkRaceDirector::NotifyTimerExpired() {
    if (!IsServer()) {
        if (IsClient()) session->SendToServer(RaceMessages::kTimerExpired, Encode(session->LocalClientId()));
    } else if (currentPhase == RacePhase::ActiveRacing) {
        Log::Info("[NetworkRaceDirector] Local timer expired. Concluding race.");
        // Entered before concluding, or the race would wait for a last score from this very peer.
        driversTimedOut.insert(session->LocalClientId());
        ConcludeRace();
    }
}

bool NetworkRaceDirector::FinishRace() {
    if (currentPhase != RacePhase::GridCountdown && currentPhase != RacePhase::ActiveRacing) return false;
    // Set without an announcement first: a second call is refused from here on, and the work below
    // sees a finished race. Listeners hear of it from `SetPhase`, once the placements and the
    // receipt exist.
    currentPhase = RacePhase::Finished;
    hasPostedResults = true;
    resultsHost = ConnectedPartyHost();
    refusedLateRestarts.clear();
    SetAllVehiclesActive(false);
    CalculateFinalPlacements();
    const std::string receipt = GenerateSignedResults();

    SetPhase(RacePhase::Finished);
    SetStatus("Race finished!");
    BroadcastResultsClientRpc(receipt.empty() ? "MATCH_CONCLUDED" : receipt);
    OnRaceFinished.Raise(finishedPlayers);
    // The handle is kept so that an earlier reset can stop the routine, which would otherwise
    // reset the following race partway through.
    postMatchReset = StartRoutine(PostMatchResetRoutine());
    CarryOutHeldHostRequest();
    return true;
}

// Leaves `hasPostedResults` set, so the director then waits without beginning a race of its own
// accord.
Routine NetworkRaceDirector::PostMatchResetRoutine() {
    co_await Seconds(kPostMatchSeconds);
    Log::Info("[NetworkRaceDirector] Post-match cooldown elapsed. Resetting to waiting state.");
    ResetToWaiting();
}

void NetworkRaceDirector::RequestRestart() {
    if (IsServer()) {
        // Cleared first, so that if nobody can be registered for the countdown below, the waiting
        // phase may still start one later. The reset must come before the countdown, which starts
        // only from waiting.
        hasPostedResults = false;
        ResetToWaiting();
        StartGridCountdown();
    } else if (IsClient()) {
        session->SendToServer(RaceMessages::kRequestRestart);
        Log::Info("[RunEndScreenUI] Sent RequestRestartMatch to server.");
    }
}

void NetworkRaceDirector::ResetToWaiting() {
    currentCountdownValue = countdownTicks;
    countdownTimer = waitingTimer = elapsedRaceTime = 0;
    // Set directly because `StartWaitingForPlayers` refuses most phases; this is what lets a reset
    // work even from the middle of a race.
    currentPhase = RacePhase::WaitingForPlayers;
    StartWaitingForPlayers();
    Log::Info("[NetworkRaceDirector] Race director reset to WaitingForPlayers.");
}

bool NetworkRaceDirector::StartWaitingForPlayers() {
    if (currentPhase != RacePhase::WaitingForPlayers && currentPhase != RacePhase::PostRacePodium) return false;
    // Stops a pending automatic reset, then forgets all that belonged to the last race, so each
    // driver has a GO and a last score to give again.
    postMatchReset.Stop();
    finishedPlayers.clear();
    driversStarted.clear();
    driversTimedOut.clear();
    lastScoresDue.reset();
    hasRefusedHostRequest = false;
    heldHostRequest.reset();
    playerStates.clear();
    SetPhase(RacePhase::WaitingForPlayers);
    SetStatus("Waiting for players...");
    return true;
}

void NetworkRaceDirector::SetPhase(RacePhase phase) {
    // Stored before the event is raised, so a listener that reads the phase sees the new one.
    currentPhase = phase;
    OnPhaseChanged.Raise(phase);
    BroadcastPhaseChangedClientRpc(phase);
}

void NetworkRaceDirector::SetStatus(const std::string& status) {
    if (raceStatusText) raceStatusText->text = status;
    Log::Info("[NetworkRaceDirector] {}", status);
}

// Off from the start of the countdown until GO, and off again at the finish. Cars without a
// `VehicleController` are passed over.
void NetworkRaceDirector::SetAllVehiclesActive(bool active) {
    for (const AuthoritativeNetworkVehicle* car : Scene::FindAll<AuthoritativeNetworkVehicle>())
        if (auto* vehicle = car->Object().Get<VehicleController>()) vehicle->isActive = active;
}

}  // namespace gravlin::TavrimoIntegration::Network
