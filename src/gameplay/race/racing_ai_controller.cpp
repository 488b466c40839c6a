/*
 * Drives a CarAI round the course of the current race by its own count of gates.
 * OnCheckpointPassed moves nextCheckpointIndex on, and Navigate, called from there and on each
 * frame of a race, plans a path when that index differs from lastCheckpointIndex. Outside a race
 * OnFrame sets both back to the start.
 */
#include "gameplay/race/racing_ai_controller.h"

#include "gameplay/race/checkpoint.h"
#include "gameplay/race/race_event.h"
#include "gameplay/race/race_manager.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "vehicles/ai/car_ai.h"

namespace gravlin {

float RacingAIController::PacingFactor(bool leading, int position) {
    // Leading is tested first, so position matters only to the others: 0 to 3 give 1.4, 4 and up
    // give 1.0.
    return leading ? 1.1f : position < 4 ? 1.4f : 1.0f;
}

void RacingAIController::OnCreate() {
    carAI = Object().Get<CarAI>();
    if (!raceManager) raceManager = RaceManager::Instance();
    if (!carAI) return;
    // Read before InitializeRacingAI changes them; all later scaling starts from these values, so
    // repeated calls do not compound.
    originalMaxRPM = carAI->MaxRPM;
    originalSteeringAngle = carAI->MaxSteeringAngle;
    InitializeRacingAI();
}

void RacingAIController::InitializeRacingAI() {
    if (!carAI) return;
    carAI->MaxSteeringAngle = originalSteeringAngle * 1.1f;
    carAI->MaxRPM = originalMaxRPM * 1.3f;
    carAI->Patrol = false;
    carAI->move = true;
}

void RacingAIController::AdjustRacingBehavior() {
    currentSpeedFactor = PacingFactor(isLeading, currentPosition);
}

void RacingAIController::OnCheckpointPassed(int checkpointId) {
    const RaceEvent* race = raceManager ? raceManager->currentRaceEvent.Get() : nullptr;
    // After the finish a lap begins again at the first checkpoint past the start.
    const int count = race ? static_cast<int>(race->checkpoints.size()) : 0;
    // With five gates, passing 3 leads to 4 and passing 4 leads to 1; with a single gate the
    // minimum keeps the index at 0.
    if (count > 0 && checkpointId == nextCheckpointIndex)
        nextCheckpointIndex = checkpointId + 1 < count ? checkpointId + 1 : std::min(1, count - 1);
    // No index equals -1, so Navigate plans anew even when the gate crossed was not the one aimed
    // at.
    lastCheckpointIndex = -1;
    Navigate();
}

void RacingAIController::OnFrame() {
    if (!raceManager) raceManager = RaceManager::Instance();
    if (!raceManager || !raceManager->isRaceActive || !carAI) {
        nextCheckpointIndex = 0;
        lastCheckpointIndex = -1;
        return;
    }
    Navigate();
    AdjustRacingBehavior();
    // Closes a share of the gap each frame: from 1300 towards 1400 at 0.02 s it adds 4% of 100,
    // giving 1304. The clamp stops a frame longer than half a second from overshooting.
    carAI->MaxRPM += (originalMaxRPM * currentSpeedFactor - carAI->MaxRPM) * Clamp01(2 * Time::Delta());
    if (carAI->GetDistanceToCurrentWaypoint() < 0.1f)
        pathStuckTimer = 0;
    else
        pathStuckTimer += Time::Delta();
}

// Each driver keeps its own progress round the course: aiming at the checkpoint that the player last passed would
// leave it forever behind the player, and circling round a checkpoint it has reached when it is ahead.
void RacingAIController::Navigate() {
    const RaceEvent* race = raceManager ? raceManager->currentRaceEvent.Get() : nullptr;
    if (!race || race->checkpoints.empty() || !carAI) return;
    const int k = nextCheckpointIndex;
    if (k < std::ssize(race->checkpoints) && k != lastCheckpointIndex && race->checkpoints[k]) {
        lastCheckpointIndex = k;
        currentCheckpoint = race->checkpoints[k]->Object();
        carAI->ForceNewPath(*currentCheckpoint);
        pathStuckTimer = 0;
        Log::Info("New path to checkpoint: {}", k);
    }
    // A path can finish without the gate being crossed, so the same target is planned again.
    if ((carAI->IsPathComplete() || pathStuckTimer > maxStuckTime) && currentCheckpoint) {
        carAI->ForceNewPath(*currentCheckpoint);
        pathStuckTimer = 0;
        Log::Info("Regenerated path due to stuck or completion");
    }
}

}  // namespace gravlin
