#pragma once

#include <vector>

#include "platform/scene/singleton.h"

namespace gravlin {

class Checkpoint;
class Collider;
class RaceEvent;

/// Runs the checkpoint race under way: its clock, the order of its checkpoints, its laps and its end. One for the
/// process; E starts the race event within reach of the player's car and Q ends the race. The end of the timed run
/// abandons the race, and any start still being held, since nothing may go on behind the run's end screen.
class RaceManager : public Component, public Singleton<RaceManager> {
public:
    Ref<RaceEvent> currentRaceEvent;
    bool isRaceActive = false;
    int currentLap = 0;         ///< laps completed
    int currentCheckpoint = 0;  ///< id of the last checkpoint accepted in this lap
    float raceStartTime = 0;    ///< game time, s
    float currentRaceTime = 0;  ///< s
    std::vector<Ref<RaceEvent>> allRaceEvents;
    bool lastRaceCompleted = false;  ///< how the latest race ended

    Event<RaceEvent&> OnRaceStarted;
    Event<RaceEvent&> OnRaceEnded;
    Event<int /*lapsCompleted*/> OnLapCompleted;
    Event<int /*checkpointId*/> OnCheckpointReached;
    Event<float /*raceTime*/> OnRaceTimeUpdated;

    void RegisterRaceEvent(RaceEvent& raceEvent);
    void OnPlayerEnteredRaceArea(RaceEvent& raceEvent);
    bool StartRaceEvent(RaceEvent* raceEvent);
    bool ReachCheckpoint(Checkpoint& checkpoint);
    /// Counts the lap when every checkpoint of it has been reached in order, the last included; whether it did.
    bool CompleteLap();
    void EndRace(bool completed);
    /// Ends the race as not completed and calls off every event's start that is still being held.
    void AbandonRaces();
    void UpdateCheckpointsVisibility();
    void SetAllCheckpointsActive(bool active);
    void StopPlayerVehicles();
    float GetRaceTime() const { return currentRaceTime; }

    /// The race event that E starts among `colliders`: the nearest to `from`.
    static RaceEvent* EventWithin(const std::vector<Collider*>& colliders, Vec3 from);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void StartNearbyRace(const std::vector<Collider*>& colliders);
};

}  // namespace gravlin
