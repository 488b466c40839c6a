#pragma once

#include <optional>
#include <set>

#include "multiplayer/referee/race_state.h"
#include "platform/net/replication/byte_stream.h"
#include "platform/scene/singleton.h"

namespace gravlin {
class Label;
class NetSession;
}  // namespace gravlin

namespace gravlin::TavrimoIntegration::Network {

class NetworkRaceCheckpoint;

/// An event's length, kept for a referee whose scene has not loaded yet.
struct PendingEvent {
    float timeLimit = 0;  ///< s
    std::string id;
    std::string name;
};

/// The referee of an online race. On the server it owns the phases, the clock, every driver's record and the result;
/// on a client it mirrors the phase and the clock, and raises the same events.
class NetworkRaceDirector : public Component, public Singleton<NetworkRaceDirector> {
public:
    MatchGameMode gameMode = MatchGameMode::DriftArena;
    float driftArenaTimeLimitSeconds = 120;
    float countdownTickSeconds = 1;
    int countdownTicks = 3;
    float disconnectGracePeriodSeconds = 10;
    float cinematicIntroDelaySeconds = 18;  ///< the wait for a driver's GO, before the referee counts down itself
    float maxRaceTimeSeconds = 600;         ///< in `CircuitTrack`
    Ref<Label> raceStatusText;
    Ref<Label> countdownText;
    Ref<Label> resultsText;
    std::vector<Ref<NetworkRaceCheckpoint>> trackCheckpoints;  ///< by index

    /// What the party's host may ask of a dedicated server between races.
    enum class HostRequest { Restart, ReturnParty };

    /// On the server each change is raised twice.
    Event<RacePhase> OnPhaseChanged;
    Event<int> OnCountdownTick;
    Event<ClientId, int /*checkpoint*/, float /*raceTime*/> OnCheckpointReached;
    Event<ClientId> OnPlayerDNF;
    /// On the server only, in ranking order.
    Event<const std::vector<PlayerRaceState>&> OnRaceFinished;

    /// A limit of 5 s or less, or one that is not finite, is no limit.
    static bool IsUsableLimit(float seconds);
    static PendingEvent& Pending();
    /// Tells the referee, or else the one that comes next.
    static void AnnounceEvent(const PendingEvent& event);

    bool IsServer() const;
    bool IsClient() const;
    MatchGameMode ActiveGameMode() const { return gameMode; }
    RacePhase CurrentPhase() const { return currentPhase; }
    float ElapsedRaceTime() const { return elapsedRaceTime; }
    float TimeRemaining() const { return std::max(TimeLimit() - elapsedRaceTime, 0.0f); }
    const PlayerRaceStates& PlayerStates() const { return playerStates; }
    /// The last results text, on every peer.
    const std::string& SignedReceipt() const { return signedReceipt; }

    /// An unusable limit is ignored.
    void SetEventTimeLimit(float limit, const std::string& eventId, const std::string& eventName);
    bool StartGridCountdown();
    void ResetToWaiting();
    bool StartWaitingForPlayers();
    bool FinishRace();
    void SetPlayerName(ClientId clientId, const std::string& name);
    void SubmitDriftScore(ClientId clientId, float currentScore, float bestScore);
    /// `triggerTime` is game time.
    void ReportCheckpoint(ClientId clientId, const std::string& playerId, int checkpointIndex, double triggerTime);

    /// Each of these acts on the server, and on a client tells the server.
    void NotifyClientRaceStarted();
    void NotifyTimerExpired();
    void SubmitDriftScoreRpc(ClientId clientId, float currentScore, float bestScore);
    void RequestRestart();

    void BroadcastReturnPartyToLobby();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    float TimeLimit() const;
    void UpdateWaitingForPlayers();
    void UpdateCountdown();
    void UpdateRace();
    bool StartActiveRacing();
    /// The race is over once every driver still here has sent the score their own clock ended on, or at
    /// `lastScoresDue` at the latest.
    void ConcludeRace();
    bool OwesLastScore(ClientId clientId, const PlayerRaceState& driver) const;
    void HandleClientRaceStarted(ClientId clientId);
    void HandleClientTimerExpired(ClientId clientId);
    /// How long the driver's own clock ran: the time they came with, when it is usable and shorter than the race's.
    float OwnTimeLimitOf(ClientId clientId) const;
    /// Carries out the party host's request between races. Once the host's own clock or the race's has run out it is
    /// kept until the results are out; before that it is refused, which is said once a race.
    void HandleHostRequest(ClientId sender, HostRequest request);
    void CarryOutHostRequest(ClientId sender, HostRequest request);
    void CarryOutHeldHostRequest();
    std::optional<ClientId> ConnectedPartyHost() const;
    void StartRaceClock();
    void RestartRaceClock();
    bool MayRestartRaceClock() const;
    Routine PostMatchResetRoutine();
    void SetPhase(RacePhase phase);
    void SetStatus(const std::string& status);
    static void SetAllVehiclesActive(bool active);

    PlayerRaceState* FindDriver(ClientId clientId);
    void RegisterConnectedDrivers();
    void HandlePlayerConnected(ClientId clientId);
    void HandlePlayerDisconnected(ClientId clientId);
    void CheckAllClientsDisconnected();
    /// Gives up every driver who has been away for `graceSeconds` without having sent their last score.
    void CheckForDNFs(float graceSeconds);
    void CheckLapCompletion(PlayerRaceState& driver);
    void CalculateFinalPlacements();
    std::string GenerateSignedResults() const;

    struct MessageRoute;
    static std::span<const MessageRoute> MessageRoutes();
    void RegisterNetworkMessageHandlers();
    void UnregisterNetworkMessageHandlers();
    void BroadcastCountdownClientRpc(int value);
    void BroadcastPhaseChangedClientRpc(RacePhase phase);
    void BroadcastResultsClientRpc(const std::string& receipt);
    void HandleCountdownReceived(int value);
    void HandlePhaseReceived(RacePhase phase);
    void HandleResultsReceived(const std::string& text);
    void HandleReturnPartyToLobbyReceived();
    /// The server's coordinator hears it from the start itself, a client's from the phase message.
    static void NotifyMigrationOfStart();

    Ref<NetSession> session;
    RacePhase currentPhase = RacePhase::WaitingForPlayers;
    int currentCountdownValue = 0;
    float countdownTimer = 0;   ///< s
    float waitingTimer = 0;     ///< s
    double raceStartTime = 0;   ///< game time, s
    double firstStartTime = 0;  ///< game time, s, of the race's own start, before any late GO
    float elapsedRaceTime = 0;  ///< s
    PlayerRaceStates playerStates;
    std::vector<PlayerRaceState> finishedPlayers;  ///< the ranking, once the race has finished
    std::set<ClientId> driversStarted;             ///< whose GO this race has heard
    std::set<ClientId> driversTimedOut;            ///< whose clock has run out, their last score sent before: it stands
    std::optional<double> lastScoresDue;           ///< game time, s, once the race's time is up
    bool hasPostedResults = false;                 ///< from then on only the host's restart starts another race
    bool hasRefusedHostRequest = false;            ///< a host's request mid-race, this race: said the first time only
    /// The party's host when the last results came out, and still here: where no host token names the host, the one
    /// who may restart the match after them.
    std::optional<ClientId> resultsHost;
    std::set<ClientId> refusedLateRestarts;  ///< who else asked for a restart after those results: said once for each
    std::optional<std::pair<ClientId, HostRequest>> heldHostRequest;  ///< sent once its sender's time was up
    std::string signedReceipt;
    RoutineHandle postMatchReset;
};

}  // namespace gravlin::TavrimoIntegration::Network
