/*
 * Keeps the state of the one race under way and tells listeners of each change through its events.
 * StartNearbyRace picks an event, whose hold ends in StartRaceEvent; gate crossings come in
 * through ReachCheckpoint and CompleteLap, and OnFrame keeps the clock. The last lap, the quit key
 * and the end of the timed run all finish in EndRace, which does nothing when no race is active.
 * State is written before an event is raised, so a listener can read the manager's fields.
 */
#include "gameplay/race/race_manager.h"

#include "gameplay/race/checkpoint.h"
#include "gameplay/race/race_event.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/input/player_input.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {

void RaceManager::OnCreate() {
    // Without the claim nothing is subscribed, so a second manager does not answer the same key
    // presses.
    if (!ClaimPersistentInstance()) return;
    PlayerInput::OnRaceStartRequested().Subscribe(this, &RaceManager::StartNearbyRace);
    PlayerInput::OnRaceQuitRequested().Subscribe(this, [this] { EndRace(false); });
}

void RaceManager::OnStart() {
    if (TimeAttackManager* run = TimeAttackManager::Instance())
        run->OnRunEnded.Subscribe(this, [this] { AbandonRaces(); });
}

RaceEvent* RaceManager::EventWithin(const std::vector<Collider*>& colliders, Vec3 from) {
    RaceEvent* nearest = nullptr;
    float nearestDistance = INFINITY;
    for (Collider* collider : colliders) {
        RaceEvent* raceEvent = collider ? collider->Object().Get<RaceEvent>() : nullptr;
        if (!raceEvent) continue;
        // Measured to the nearest point of the collider's bounds, not to its centre, so a large
        // area is not at a disadvantage. Inside two overlapping areas both distances are 0, and
        // the strict comparison keeps the first in the list.
        const float distance = Distance(collider->WorldBounds().ClosestPoint(from), from);
        if (distance < nearestDistance) {
            nearest = raceEvent;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void RaceManager::StartNearbyRace(const std::vector<Collider*>& colliders) {
    const VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    const VehicleController* car = spawner ? spawner->SpawnedVehicle() : nullptr;
    // A held car is counting down, on a grid already or behind the run's end screen.
    if (!car || !car->isActive) return;
    if (RaceEvent* raceEvent = EventWithin(colliders, car->Object().Position())) raceEvent->StartThisRace();
}

void RaceManager::RegisterRaceEvent(RaceEvent& raceEvent) {
    // Kept once however often it registers, so the passes over all events visit its gates once.
    if (std::ranges::any_of(allRaceEvents, [&](const Ref<RaceEvent>& known) { return known.Get() == &raceEvent; }))
        return;
    allRaceEvents.push_back(raceEvent);
    Log::Info("Registered race event: {}", raceEvent.eventName);
}

void RaceManager::OnPlayerEnteredRaceArea(RaceEvent& raceEvent) {
    Log::Info("Player entered race area: {}", raceEvent.eventName);
}

bool RaceManager::StartRaceEvent(RaceEvent* raceEvent) {
    // Both refusals come before any field is written, so a race already running keeps its lap,
    // checkpoint and clock.
    if (isRaceActive) {
        Log::Warning("Race already in progress!");
        return false;
    }
    if (!raceEvent || !raceEvent->IsValid()) {
        Log::Error("Invalid race event!");
        return false;
    }
    currentRaceEvent = raceEvent;
    isRaceActive = true;
    currentLap = 0;
    currentCheckpoint = 0;
    currentRaceTime = 0;
    raceStartTime = static_cast<float>(Time::Now());
    // Needs currentRaceEvent set above, as it shows the gates of that event alone.
    UpdateCheckpointsVisibility();
    OnRaceStarted.Raise(*raceEvent);
    Log::Info("Race started: {}", raceEvent->eventName);
    return true;
}

void RaceManager::OnFrame() {
    // The manager outlives scenes: a race whose event went with its scene is over.
    if (isRaceActive && !currentRaceEvent) {
        // OnRaceEnded is not raised here, since it passes a reference to the event and there is
        // none left to pass.
        isRaceActive = false;
        lastRaceCompleted = false;
    }
    if (!isRaceActive) return;
    // Taken from the start time rather than summed by frame, so no rounding error builds up. After
    // the end it keeps its last value until the next start.
    currentRaceTime = static_cast<float>(Time::Now()) - raceStartTime;
    OnRaceTimeUpdated.Raise(currentRaceTime);
}

bool RaceManager::ReachCheckpoint(Checkpoint& checkpoint) {
    if (!isRaceActive) {
        Log::Warning("Can't reach checkpoint - no active race!");
        return false;
    }
    if (!currentRaceEvent) {
        Log::Warning("Can't reach checkpoint - no current race event!");
        return false;
    }
    const auto& course = currentRaceEvent->checkpoints;
    // Compares the gate itself, not its id: ids are places in a course, so gates of two events can
    // share one.
    if (std::ranges::none_of(course, [&](const Ref<Checkpoint>& gate) { return gate.Get() == &checkpoint; })) {
        Log::Warning("Checkpoint {} not part of current race: {}", checkpoint.checkpointID,
                     currentRaceEvent->eventName);
        return false;
    }
    currentCheckpoint = checkpoint.checkpointID;
    OnCheckpointReached.Raise(currentCheckpoint);
    Log::Info("Checkpoint {} reached for race: {}", currentCheckpoint, currentRaceEvent->eventName);
    return true;
}

// A finish crossing short of the lap's checkpoints would let a driver win by cutting the course: it counts nothing,
// and the lap goes on from the checkpoint missed.
bool RaceManager::CompleteLap() {
    if (!isRaceActive) {
        Log::Warning("Can't complete lap - no active race!");
        return false;
    }
    // Ids count from 0, so with five gates the last is 4: a crossing at checkpoint 3 is refused,
    // one at 4 counts. With a single gate last is 0 and the lap counts at once.
    const int last = currentRaceEvent ? static_cast<int>(currentRaceEvent->checkpoints.size()) - 1 : 0;
    if (currentCheckpoint < last) {
        Log::Warning("Lap {} not completed: checkpoint {} missed", currentLap + 1, currentCheckpoint + 1);
        return false;
    }
    ++currentLap;
    // Each lap counts its checkpoints again from the first.
    currentCheckpoint = 0;
    OnLapCompleted.Raise(currentLap);
    const int laps = currentRaceEvent && currentRaceEvent->raceConfig ? currentRaceEvent->raceConfig->numberOfLaps : 1;
    Log::Info("Lap {}/{} completed!", currentLap, laps);
    // In a race of three laps the third crossing takes currentLap from 2 to 3 and ends it, so
    // OnLapCompleted comes before OnRaceEnded. An event without a config runs one lap.
    if (currentLap >= laps) EndRace(true);
    return true;
}

void RaceManager::EndRace(bool completed) {
    if (!isRaceActive) return;
    // Cleared before anything else, so a listener that calls EndRace again returns at once.
    isRaceActive = false;
    lastRaceCompleted = completed;
    RaceEvent* ended = currentRaceEvent;
    Log::Info("Race ended: {}. Completed: {}. Time: {:.2f}s", ended ? ended->eventName : "",
              completed ? "True" : "False", currentRaceTime);
    SetAllCheckpointsActive(false);
    StopPlayerVehicles();
    if (ended) OnRaceEnded.Raise(*ended);
    // Dropped only after OnRaceEnded, so listeners still find the event here as well as in their
    // argument.
    currentRaceEvent = nullptr;
}

void RaceManager::AbandonRaces() {
    // A start being held is not yet an active race, so EndRace passes it by and each event has to
    // be told to cancel.
    EndRace(false);
    for (RaceEvent* raceEvent : allRaceEvents)
        if (raceEvent) raceEvent->CancelStart();
}

void RaceManager::UpdateCheckpointsVisibility() {
    // Everything is hidden first because the current event is in this list too; in the other order
    // its own gates would end up hidden.
    for (RaceEvent* raceEvent : allRaceEvents)
        if (raceEvent)
            for (Checkpoint* gate : raceEvent->checkpoints)
                if (gate) gate->Object().SetActive(false);
    if (!currentRaceEvent) return;
    for (Checkpoint* gate : currentRaceEvent->checkpoints)
        if (gate) {
            gate->Object().SetActive(true);
            gate->isActive = true;
        }
}

void RaceManager::SetAllCheckpointsActive(bool active) {
    // Nothing here takes an event off the list, so one that went with its scene leaves an empty
    // reference, which has to be skipped.
    for (RaceEvent* raceEvent : allRaceEvents)
        if (raceEvent)
            for (Checkpoint* gate : raceEvent->checkpoints)
                if (gate) {
                    gate->Object().SetActive(active);
                    gate->isActive = active;
                }
}

// Clears the flag that StartNearbyRace tests, so E starts no race until player 1's car is released
// again.
void RaceManager::StopPlayerVehicles() {
    const VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    if (!spawner) return;
    for (VehicleController* car : {spawner->SpawnedVehicle(), spawner->SpawnedVehicleP2()})
        if (car) car->isActive = false;
}

}  // namespace gravlin
