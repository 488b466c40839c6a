/*
 * Keeps the server's record of each driver in `playerStates`, from the moment they connect to the
 * receipt built from the ranking. A driver who leaves keeps their record, marked with the time
 * they left, so that they can race on if they return within the grace period. Scores and
 * checkpoints change the record only while its driver is known here, and a driver's score is
 * frozen once their clock has run out. At the end `CalculateFinalPlacements` has to run before
 * `GenerateSignedResults`, which reads the ranking and the records it wrote back.
 */
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/referee/network_race_checkpoint.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/referee/race_messages.h"
#include "multiplayer/results/match_result_signer.h"
#include "multiplayer/results/match_result_submitter.h"
#include "multiplayer/results/signing_key.h"
#include "platform/core/log.h"
#include "platform/net/replication/net_session.h"
#include "platform/scene/time.h"

namespace gravlin::TavrimoIntegration::Network {

// Null for a client without a record. The callers here rely on that to drop reports about unknown
// clients.
PlayerRaceState* NetworkRaceDirector::FindDriver(ClientId clientId) {
    const auto found = playerStates.find(clientId);
    return found == playerStates.end() ? nullptr : &found->second;
}

// Adds only clients who have no record yet, so it can run repeatedly without disturbing a driver
// already racing.
void NetworkRaceDirector::RegisterConnectedDrivers() {
    if (!IsServer()) return;
    for (const ClientId client : session->ConnectedClients())
        if (!FindDriver(client)) HandlePlayerConnected(client);
}

void NetworkRaceDirector::HandlePlayerConnected(ClientId clientId) {
    if (!IsServer()) return;
    // The car may have been spawned, and named, before the referee heard of its driver.
    const auto* car = AuthoritativeNetworkVehicle::FindOwnedBy(clientId);
    // An existing record is left as it is, so a returning driver keeps their score, progress and
    // name. A new one without a car is called, say, `Player_7` until `SetPlayerName` replaces it.
    const auto [driver, isNew] = playerStates.try_emplace(
        clientId, PlayerRaceState{clientId, car ? car->DriverName() : fmt::format("Player_{}", clientId)});
    // A driver who comes back within their grace races on; one who was given up stays out.
    if (!isNew && driver->second.isDisconnected && !driver->second.isDNF) driver->second.isDisconnected = false;
    Log::Info("[NetworkRaceDirector] Player connected: ClientId={}", clientId);
    // Phase broadcasts go out when the phase changes, so someone joining mid-countdown or mid-race
    // is told the current phase on their own.
    if (currentPhase == RacePhase::GridCountdown || currentPhase == RacePhase::ActiveRacing)
        session->SendToClient(clientId, RaceMessages::kPhase, Encode(currentPhase));
}

void NetworkRaceDirector::HandlePlayerDisconnected(ClientId clientId) {
    if (!IsServer()) return;
    if (PlayerRaceState* driver = FindDriver(clientId)) {
        driver->isDisconnected = true;
        driver->disconnectTime = Time::Now();
        Log::Info("[NetworkRaceDirector] Player disconnected: ClientId={}, Grace period active.", clientId);
    }
    // The driver is marked as gone before this check, so they do not count as present even if the
    // session still lists them.
    CheckAllClientsDisconnected();
}

void NetworkRaceDirector::CheckAllClientsDisconnected() {
    const auto isPresent = [this](ClientId client) {
        return client != kServerClientId && FindDriver(client) && !FindDriver(client)->isDisconnected;
    };
    // Only a finished race is reset here. While one is running, an empty session leaves the
    // records alone for drivers who may return.
    if (currentPhase != RacePhase::Finished || std::ranges::any_of(session->ConnectedClients(), isPresent)) return;
    Log::Info("[NetworkRaceDirector] All clients disconnected after match. Resetting race director to waiting state.");
    ResetToWaiting();
}

void NetworkRaceDirector::CheckForDNFs(float graceSeconds) {
    // Collected first and announced after the loop, so a listener of `OnPlayerDNF` that changes
    // `playerStates` cannot upset the iteration.
    std::vector<ClientId> givenUp;
    for (auto& [client, driver] : playerStates) {
        // One whose own time was up has finished their run, whenever they leave.
        if (!driver.isDisconnected || driver.isFinished || driversTimedOut.contains(client)) continue;
        // With a grace of 10 s, a driver who left at 95 s is still waited for at 104 s and given
        // up at 105 s. A grace of 0 gives them up at once.
        if (Time::Now() - driver.disconnectTime < graceSeconds) continue;
        // Setting `isFinished` as well makes later checks skip this driver, so the event is raised
        // once, and makes the final placements keep the finish time set here.
        driver.isDNF = driver.isFinished = true;
        driver.finishTime = elapsedRaceTime;
        givenUp.push_back(client);
    }
    for (const ClientId client : givenUp) {
        Log::Info("[NetworkRaceDirector] Player DNF: ClientId={}", client);
        OnPlayerDNF.Raise(client);
    }
}

void NetworkRaceDirector::SetPlayerName(ClientId clientId, const std::string& name) {
    PlayerRaceState* driver = FindDriver(clientId);
    if (!driver) return;
    driver->playerId = name;
    Log::Info("[NetworkRaceDirector] Player registered name: ClientId={} -> '{}'", clientId, name);
}

void NetworkRaceDirector::SubmitDriftScoreRpc(ClientId clientId, float currentScore, float bestScore) {
    if (IsServer()) return SubmitDriftScore(clientId, currentScore, bestScore);
    if (IsClient()) session->SendToServer(RaceMessages::kDriftScore, Encode(clientId, currentScore, bestScore));
}

void NetworkRaceDirector::SubmitDriftScore(ClientId clientId, float currentScore, float bestScore) {
    PlayerRaceState* driver = FindDriver(clientId);
    if (!driver || !std::isfinite(currentScore) || !std::isfinite(bestScore)) return;
    // Once their clock has run out a driver's score is the one it ended on, even while the race goes on for others.
    if (driversTimedOut.contains(clientId)) return;
    // The current score is replaced and the best only grows: 400 with a best of 900, followed by
    // 700 with a best of 650, leaves 700 and 900.
    driver->driftScore = currentScore;
    driver->bestDriftScore = std::max(driver->bestDriftScore, bestScore);
}

void NetworkRaceDirector::ReportCheckpoint(ClientId clientId, const std::string& playerId, int checkpointIndex,
                                           double triggerTime) {
    PlayerRaceState* driver = FindDriver(clientId);
    if (currentPhase != RacePhase::ActiveRacing || !driver || checkpointIndex < 0) return;
    // `currentCheckpoint` is one past the last index passed, so after checkpoint 2 it is 3, and
    // the sequence check is given 2 as the previous index.
    const bool isOnTrack = checkpointIndex < std::ssize(trackCheckpoints) && trackCheckpoints[checkpointIndex];
    if (isOnTrack &&
        !trackCheckpoints[checkpointIndex]->ValidateSequence(driver->currentCheckpoint - 1, checkpointIndex)) {
        return Log::Warning("[NetworkRaceDirector] Player {} attempted out-of-order checkpoint {}. Current: {}",
                            playerId, checkpointIndex, driver->currentCheckpoint);
    }

    // Subtracted as doubles before narrowing, so a long-running game clock does not cost the race
    // time its precision.
    const auto raceTime = static_cast<float>(triggerTime - raceStartTime);
    if (isOnTrack && !driver->isFinished) {
        driver->splitTimes.resize(trackCheckpoints.size());
        // A late driver's GO may have set the race clock back since the checkpoint before.
        driver->splitTimes[checkpointIndex] = std::max(raceTime - driver->checkpointTime, 0.0f);
    }
    // Replaced only now, because the split above needs the previous checkpoint's time: 30.5 s
    // after one at 18 s gives 12.5 s. `CheckLapCompletion` then takes the new value as the finish
    // time.
    driver->checkpointTime = raceTime;
    driver->currentCheckpoint = checkpointIndex + 1;
    CheckLapCompletion(*driver);
    OnCheckpointReached.Raise(clientId, checkpointIndex, raceTime);
}

void NetworkRaceDirector::CheckLapCompletion(PlayerRaceState& driver) {
    const int perLap = static_cast<int>(trackCheckpoints.size());
    // A track without checkpoints has no laps, and leaving here also avoids dividing by zero. With
    // 4 checkpoints, a driver on lap 1 who passes index 3 has 4 / 4 + 1 = 2 and goes on; in a
    // one-lap race that finishes them.
    if (perLap == 0 || driver.currentLap >= driver.currentCheckpoint / perLap + 1) return;
    driver.currentLap = driver.currentCheckpoint / perLap + 1;
    if (driver.isFinished || driver.currentCheckpoint < perLap * driver.totalLaps) return;
    driver.isFinished = true;
    driver.finishTime = driver.checkpointTime;
    Log::Info("[NetworkRaceDirector] Player {} finished! Time: {:.2f}s", driver.playerId, driver.finishTime);
}

void NetworkRaceDirector::CalculateFinalPlacements() {
    finishedPlayers.clear();
    for (auto& [client, driver] : playerStates) {
        // Drivers still racing get the race's elapsed time, while those who finished or were given
        // up keep the time they already have.
        if (!std::exchange(driver.isFinished, true)) driver.finishTime = elapsedRaceTime;
        finishedPlayers.push_back(driver);
    }
    RankDrivers(finishedPlayers, gameMode);
    // The ranking was made on copies. Writing them back gives `playerStates` the placements that
    // the signed result is built from.
    for (const PlayerRaceState& driver : finishedPlayers) playerStates[driver.clientId] = driver;
}

// Each call signs the results and submits them again where a submitter exists, so it belongs once
// at the end of a race. The receipt is returned either way.
std::string NetworkRaceDirector::GenerateSignedResults() const {
    Log::Info("[NetworkRaceDirector] Generating signed match results ({})...", NameOf(gameMode));
    for (const PlayerRaceState& driver : finishedPlayers) {
        Log::Info("  P{}: {} - DriftScore: {:.0f} (Best: {:.0f}) - Lap {}/{} - Time: {:.2f}s - {}",
                  driver.finalPlacement, driver.playerId, driver.driftScore, driver.bestDriftScore, driver.currentLap,
                  driver.totalLaps, driver.finishTime, driver.isDNF ? "DNF" : "FINISHED");
    }
    const ResultData result{.matchId = "match_live", .placements = MatchResultSigner::BuildPlayerResults(playerStates)};
    const std::string receipt =
        MatchResultSigner::ToJson(MatchResultSigner::Sign(result, ResultSigningKey(), "srv_authoritative_1"));
    if (auto* submitter = Scene::Find<MatchResultSubmitter>()) submitter->SubmitSignedReceipt(receipt);
    return receipt;
}

}  // namespace gravlin::TavrimoIntegration::Network
