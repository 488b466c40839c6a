/*
 * Shows the running race's lap, checkpoint and time, and an outcome panel for a while after the
 * race ends. OnFrame polls RaceManager, while ShowOutcome runs from its OnRaceEnded event and
 * reads the result and time from the manager, so these must be set before the event is raised.
 * When a timed run is still going, ShowOutcome also makes the cars active again.
 */
#include "gameplay/race/race_display.h"

#include "gameplay/race/race_event.h"
#include "gameplay/race/race_manager.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

RaceDisplay::Spot SpotOf(const SceneObject* object) {
    const UiRect* rect = object ? object->Get<UiRect>() : nullptr;
    if (!rect) return {};
    return {rect->anchorMin, rect->anchorMax, rect->pivot, rect->offset};
}

void Place(SceneObject* object, const RaceDisplay::Spot& spot) {
    UiRect* rect = object ? object->Get<UiRect>() : nullptr;
    if (!rect) return;
    rect->anchorMin = spot.anchorMin;
    rect->anchorMax = spot.anchorMax;
    rect->pivot = spot.pivot;
    rect->offset = spot.offset;
}

}  // namespace

std::string RaceDisplay::FormatRaceTime(float seconds) {
    // Cut, not rounded: 83.456 s becomes 8345 hundredths and reads 1:23.45. Negative times show as
    // zero, and minutes run on past 59.
    const int hundredths = std::max(0, static_cast<int>(seconds * 100));
    return fmt::format("{}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

void RaceDisplay::OnStart() {
    // Both spots are recorded before ShowOutcome can move the outcome panel, so its own place can
    // be restored later.
    outcomeSpot = SpotOf(outcomePanel);
    plateSpot = SpotOf(panel);
    if (panel) panel->SetActive(false);
    if (outcomePanel) outcomePanel->SetActive(false);
    if (RaceManager* manager = RaceManager::Instance()) manager->OnRaceEnded.Subscribe(this, &RaceDisplay::ShowOutcome);
}

void RaceDisplay::OnFrame() {
    const RaceManager* manager = RaceManager::Instance();
    const RaceEvent* race = manager && manager->isRaceActive ? manager->currentRaceEvent.Get() : nullptr;
    if (panel && panel->IsSelfActive() != (race != nullptr)) panel->SetActive(race != nullptr);
    if (!race) return;
    const int laps = race->raceConfig ? race->raceConfig->numberOfLaps : 1;
    // The first gate is not counted: six checkpoints read as 0/5 up to 5/5. The floor of 1 covers
    // a course with one gate or none.
    const int gates = std::max(1, static_cast<int>(race->checkpoints.size()) - 1);
    // With currentLap at 3 in a three-lap race, min keeps the text at 3/3 instead of 4/3.
    if (lapText) lapText->text = fmt::format("LAP {}/{}", std::min(manager->currentLap + 1, laps), laps);
    if (checkpointText) checkpointText->text = fmt::format("CHECKPOINT {}/{}", manager->currentCheckpoint, gates);
    if (timeText) timeText->text = FormatRaceTime(manager->currentRaceTime);
}

void RaceDisplay::ShowOutcome(RaceEvent& raceEvent) {
    const RaceManager* manager = RaceManager::Instance();
    const bool completed = manager && manager->lastRaceCompleted;
    if (outcomeTitle) outcomeTitle->text = completed ? "FINISHED" : "RACE ABANDONED";
    // The manager can be dereferenced here because completed is true only when there is one.
    if (outcomeText)
        outcomeText->text = completed
                                ? fmt::format("{} in {}", raceEvent.eventName, FormatRaceTime(manager->currentRaceTime))
                                : raceEvent.eventName;
    const TimeAttackManager* run = TimeAttackManager::Instance();
    const bool runGoesOn = run && run->IsRunning();
    // Placed anew each time, since an earlier race may have left the panel in the other spot.
    Place(outcomePanel, runGoesOn || !outcomeToPlateAtRunEnd ? outcomeSpot : plateSpot);
    // Now, not at this display's next frame: the race may end later in this one, with the plate still on it.
    if (panel) panel->SetActive(false);
    if (outcomePanel) outcomePanel->SetActive(true);
    // An earlier outcome's countdown, still pending, would hide this one too soon.
    StopAllRoutines();
    StartRoutine(HideOutcome());

    // The race holds the cars when it ends; the timed run still needs them.
    const VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    if (runGoesOn && spawner)
        for (VehicleController* car : {spawner->SpawnedVehicle(), spawner->SpawnedVehicleP2()})
            if (car) car->isActive = true;
}

Routine RaceDisplay::HideOutcome() {
    co_await Seconds(outcomeSeconds);
    if (outcomePanel) outcomePanel->SetActive(false);
}

}  // namespace gravlin
