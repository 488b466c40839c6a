/*
 * Orders the drivers for the standings and gives phases and modes their names. RankDrivers sorts
 * by PlacesAhead, then numbers the list from 1 in its new order.
 */
#include "multiplayer/referee/race_state.h"

#include <algorithm>

namespace gravlin::TavrimoIntegration::Network {
namespace {

// A DNF places behind everyone without one. In the last comparison the checkpoints are swapped so
// that the larger wins: at equal finish times, 7 against 5 tests 5 < 7, and the driver at 7 is
// ahead.
bool PlacesAhead(const PlayerRaceState& a, const PlayerRaceState& b, MatchGameMode mode) {
    if (a.isDNF != b.isDNF) return b.isDNF;
    if (a.isDNF) return a.disconnectTime < b.disconnectTime;
    if (mode == MatchGameMode::DriftArena)
        return std::pair(a.driftScore, a.bestDriftScore) > std::pair(b.driftScore, b.bestDriftScore);
    // Those whom the clock stopped share a finish time; whoever had got further, or there sooner, is ahead.
    return std::tuple(a.finishTime, b.currentCheckpoint, a.checkpointTime) <
           std::tuple(b.finishTime, a.currentCheckpoint, b.checkpointTime);
}

}  // namespace

const char* NameOf(RacePhase phase) {
    constexpr const char* kNames[] = {"WaitingForPlayers", "GridCountdown", "ActiveRacing", "Finished",
                                      "PostRacePodium"};
    // The names stand in the enum's order, since its value is the index.
    return kNames[static_cast<size_t>(phase)];
}

const char* NameOf(MatchGameMode mode) {
    return mode == MatchGameMode::DriftArena ? "DriftArena" : "CircuitTrack";
}

void RankDrivers(std::vector<PlayerRaceState>& drivers, MatchGameMode mode) {
    // Stable, so drivers who tie on everything keep their order, though their placements still
    // differ.
    std::ranges::stable_sort(drivers, [mode](const auto& a, const auto& b) { return PlacesAhead(a, b, mode); });
    int placement = 0;
    for (PlayerRaceState& driver : drivers) driver.finalPlacement = ++placement;
}

}  // namespace gravlin::TavrimoIntegration::Network
