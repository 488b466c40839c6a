#pragma once

#include "multiplayer/results/match_result_submitter.h"
#include "multiplayer/server/server_command_line.h"
#include "platform/net/replication/net_types.h"

namespace gravlin {
class Label;
class NetSession;
}  // namespace gravlin

namespace gravlin::TavrimoIntegration::Network {

/// Runs the process as a match's server: it listens, admits the party and holds the race scene, whose referee runs
/// the races. A server that cannot listen ends the process with a failure.
class DedicatedServerBootstrap : public Component, public ResultEndpoint {
public:
    enum class ServerState {
        Initializing,
        WaitingForPlayers,
        RaceActive,
        GeneratingResults,
        ShuttingDown,
        ShutdownComplete
    };

    int listenPort = ServerCommandLine::DEFAULT_PORT;
    /// These three are only reported.
    int tickRate = ServerCommandLine::DEFAULT_TICK_RATE;
    int snapshotRate = ServerCommandLine::DEFAULT_SNAPSHOT_RATE;
    int maxPlayers = ServerCommandLine::DEFAULT_MAX_PLAYERS;
    float shutdownDelaySeconds = 5;
    Ref<Label> serverStatusText;

    Event<ServerState> OnStateChanged;

    ServerState CurrentState() const { return serverState; }
    bool IsRunning() const { return serverState != ServerState::ShutdownComplete; }
    std::string GetServerInfo() const;

    /// For a hosting environment that runs the match's course itself.
    bool StartRace();
    void FinishRaceAndSubmitResults(const std::string& signedReceipt);
    void ShutdownServer(const std::string& reason);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override { ShutdownServer("Application quit"); }

    void ReadCommandLine();
    bool Listen();
    void InstallAdmission();
    void EnterRaceScene();
    void ConfigureResultSubmitter() const;
    void HandlePlayerConnected(ClientId clientId);
    void HandlePlayerDisconnected(ClientId clientId);
    Routine SubmitResults(std::string signedReceipt);
    void SetState(ServerState state);

    ServerState serverState = ServerState::Initializing;
    Ref<NetSession> session;
    std::vector<ClientId> connectedPlayers;
};

}  // namespace gravlin::TavrimoIntegration::Network
