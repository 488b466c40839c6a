#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/replication/net_types.h"

namespace gravlin::TavrimoIntegration::Network {

/// The values go on the wire. Nothing enters `PostRacePodium`.
enum class RacePhase : int32_t { WaitingForPlayers, GridCountdown, ActiveRacing, Finished, PostRacePodium };
enum class MatchGameMode : int32_t { DriftArena, CircuitTrack };

const char* NameOf(RacePhase phase);
const char* NameOf(MatchGameMode mode);

/// The referee's record of one driver. Times are seconds on the race clock unless they say otherwise.
struct PlayerRaceState {
    ClientId clientId = 0;
    std::string playerId;  ///< the driver's display name
    float driftScore = 0;
    float bestDriftScore = 0;
    int currentCheckpoint = 0;  ///< the next one expected
    int currentLap = 1;
    int totalLaps = 1;
    float checkpointTime = 0;
    std::vector<float> splitTimes;  ///< for each checkpoint, the time since the one before; 0 if it was not reached
    float bestLapTime = 0;
    float finishTime = 0;
    bool isFinished = false;
    bool isDisconnected = false;
    bool isFalseStart = false;
    bool isDNF = false;
    double disconnectTime = 0;  ///< game time
    int finalPlacement = 0;     ///< from 1; 0 until ranked
};

using PlayerRaceStates = std::map<ClientId, PlayerRaceState>;

/// Orders the drivers, the winner first, and numbers their placements.
void RankDrivers(std::vector<PlayerRaceState>& drivers, MatchGameMode mode);

}  // namespace gravlin::TavrimoIntegration::Network
