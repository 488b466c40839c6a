#include "gameplay/race/checkpoint.h"

#include "gameplay/race/race_event.h"
#include "gameplay/race/race_manager.h"
#include "gameplay/race/racing_ai_controller.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"

namespace gravlin {
// At creation, not at start: the event switches its checkpoints off before they would start.
void Checkpoint::OnCreate() {
    if (!parentRaceEvent) parentRaceEvent = Object().GetAbove<RaceEvent>();
}

// The last checkpoint too only in its turn: the lap is complete once it is reached, and not before.
bool Checkpoint::VerifyCehckpointOrder() const {
    const RaceManager* manager = RaceManager::Instance();
    return manager && checkpointID == manager->currentCheckpoint + 1;
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    if (!isActive) return;
    if (auto* racer = other.Object().Get<RacingAIController>()) racer->OnCheckpointPassed(checkpointID);
    Log::Info("Checkpoint Triggered: {}", checkpointID);
    if (!RaceEvent::IsRacingPlayer(other.Object())) return;
    Log::Info("Player reached checkpoint {}", checkpointID);
    RaceManager* manager = RaceManager::Instance();
    if (!manager) return;
    Log::Info("RaceManager instance found");
    if (!manager->isRaceActive) return;
    Log::Info("Race is active, called from Checkpoint Trigger : {}", checkpointID);
    // The gate last reached, crossed again, is no mistake: the start's own gate 0 on the way off the grid, say.
    if (checkpointID == manager->currentCheckpoint) return;
    if (!VerifyCehckpointOrder())
        return Log::Warning("Checkpoint {} is out of order! Current: {}", checkpointID, manager->currentCheckpoint);
    if (manager->ReachCheckpoint(*this)) Log::Info("Checkpoint {} reached!", checkpointID);
}

void FinishLine::OnCreate() {
    if (!parentRaceEvent) parentRaceEvent = Object().GetAbove<RaceEvent>();
}

void FinishLine::OnTriggerEnter(Collider& other) {
    if (!isActive) return;
    Log::Info("ACTIVE FINISH : Player crossed finish line for lap {}", lapNumber);
    if (!RaceEvent::IsRacingPlayer(other.Object())) return;
    Log::Info("Player crossed finish line for lap {}", lapNumber);
    RaceManager* manager = RaceManager::Instance();
    if (!manager || !manager->isRaceActive) return;
    if (manager->CompleteLap()) Log::Info("Lap {} completed!", lapNumber);
}

}  // namespace gravlin
