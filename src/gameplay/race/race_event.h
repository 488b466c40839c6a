#pragma once

#include <string>
#include <vector>

#include "gameplay/race/race_config.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class Checkpoint;
class PreRaceCinematicCamera;
class PreRaceSetupScript;

/// A race that stands in the scene: its area, its checkpoints, its grid, its fly-through and its panel. E in the
/// area puts the racers on the grid and holds them while the camera flies through; then the race manager runs it.
class RaceEvent : public Component, public ContactListener {
public:
    std::string eventName = "Race Event";
    std::optional<RaceConfig> raceConfig;
    std::vector<Ref<Checkpoint>> checkpoints;  ///< in course order; each one's id is its place
    float preEventDelay = 3;                   ///< s
    float countdownTime = 3;                   ///< s
    Ref<PreRaceSetupScript> preRaceSetupScript;
    std::vector<Ref<SceneObject>> startingPoints;  ///< players first, then the drivers
    std::vector<Ref<SceneObject>> aiDrivers;
    std::vector<Ref<SceneObject>> players;
    Ref<PreRaceCinematicCamera> cinematicCamera;
    Ref<SceneObject> raceInfoUI;  ///< shown while the player is in the area and no race is starting or running
    bool cinematicPlayed = false;
    float cinematicTimer = 0;  ///< s held so far
    bool raceStarting = false;

    void StartThisRace();
    bool IsValid() const;
    void SetCheckpointsActive(bool active);
    void RegisterRacers();
    void StartRace();
    void PreRaceCinematic();
    void ActivatePlayerInput();
    void DeactivatePlayerInput();
    void ResetCinematicValues();
    /// Calls off a start being held, leaving the racers where they stand.
    void CancelStart();

    /// A car that races: tagged "Player", and not player 2's. E is player 1's key, and the race, its display and its
    /// outcome are player 1's, so in split screen player 2 drives on, never held, placed or counted at a gate.
    static bool IsRacingPlayer(const SceneObject& object);

    /// Seconds of the hold before the race starts.
    float HoldTime() const { return preEventDelay + countdownTime; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetPlayersActive(bool active);
    void ShowPanel();

    bool playerInArea = false;
};

}  // namespace gravlin
