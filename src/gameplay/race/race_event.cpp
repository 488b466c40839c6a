/*
 * Holds the racers of one race through its countdown, then hands the race to the RaceManager.
 * StartThisRace gathers the cars, passes them to the setup script and sets raceStarting. From then
 * on OnFrame keeps the cars held, moves the fly-through and adds up cinematicTimer until HoldTime
 * is reached, when StartRace runs and the cars are let go. raceStarting marks the hold and is
 * cleared by StartRace or CancelStart, while the trigger callbacks only keep playerInArea, which
 * ShowPanel reads.
 */
#include "gameplay/race/race_event.h"

#include "gameplay/race/checkpoint.h"
#include "gameplay/race/pre_race_cinematic_camera.h"
#include "gameplay/race/pre_race_setup_script.h"
#include "gameplay/race/race_manager.h"
#include "gameplay/run/time_attack_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "vehicles/ai/car_ai.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"
#include "vehicles/split_screen/split_screen_camera_manager.h"

namespace gravlin {
namespace {

// The tag alone is not enough: the object itself must carry a VehicleController, or a CarAI where
// drivers are let in, so other tagged objects get no grid slot.
std::vector<Ref<SceneObject>> RacersTagged(std::string_view tag, bool driversToo) {
    std::vector<Ref<SceneObject>> racers;
    for (SceneObject* object : Scene::FindAllTagged(tag))
        if (object->Get<VehicleController>() || (driversToo && object->Get<CarAI>())) racers.push_back(object);
    return racers;
}

/// The fly-through takes the racing player's view, and leaves player 2's half of a split screen to player 2.
Viewport RacersViewport() {
    const SplitScreenCameraManager* cameras = SplitScreenCameraManager::Instance();
    const Camera* player1 = IsScreenSplit() ? cameras->GetPlayerCamera(1) : nullptr;
    return player1 ? player1->viewport : Viewport{};
}

}  // namespace

bool RaceEvent::IsRacingPlayer(const SceneObject& object) {
    if (object.Tag() != "Player") return false;
    const VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    const VehicleController* player2 = spawner ? spawner->SpawnedVehicleP2() : nullptr;
    // With no player 2 car, every object tagged "Player" races. With one, an object that has no
    // controller above it still counts, since null differs from player 2's.
    return !player2 || object.GetAbove<VehicleController>() != player2;
}

void RaceEvent::OnStart() {
    if (RaceManager* manager = RaceManager::Instance()) manager->RegisterRaceEvent(*this);
    SetCheckpointsActive(false);
}

bool RaceEvent::IsValid() const {
    return !eventName.empty() && raceConfig && !checkpoints.empty();
}

// The drivers race the navigation-mesh car, not the player's driving model, and take their grid slots all the same.
void RaceEvent::RegisterRacers() {
    // Both lists are built anew at each start, so they hold the cars in the scene now.
    players = RacersTagged("Player", false);
    std::erase_if(players, [](const Ref<SceneObject>& player) { return !IsRacingPlayer(*player); });
    aiDrivers = RacersTagged("AI", true);
}

void RaceEvent::StartThisRace() {
    RegisterRacers();
    if (preRaceSetupScript) {
        preRaceSetupScript->raceEvent = this;
        preRaceSetupScript->preRaceSetup = false;
        preRaceSetupScript->startingPoints = startingPoints;
        preRaceSetupScript->players = players;
        preRaceSetupScript->aiDrivers = aiDrivers;
    }
    // preRaceSetup was cleared just above, so this passes false with or without a script: the cars
    // are held before SetupRace runs.
    SetPlayersActive(preRaceSetupScript && preRaceSetupScript->preRaceSetup);
    if (preRaceSetupScript) preRaceSetupScript->SetupRace();
    // Set before ShowPanel, which hides the panel once a start is under way.
    raceStarting = true;
    ShowPanel();
    if (cinematicCamera) cinematicCamera->isCinematicActive = true;
}

void RaceEvent::CancelStart() {
    // AbandonRaces calls this on every registered event, so one that holds no start must come
    // through unchanged.
    if (!raceStarting) return;
    raceStarting = false;
    ResetCinematicValues();
    if (cinematicCamera) cinematicCamera->isCinematicActive = false;
}

void RaceEvent::OnFrame() {
    ShowPanel();
    PreRaceCinematic();
    if (!raceStarting || cinematicPlayed) return;
    cinematicTimer += Time::Delta();
    // With the default 3 s delay and 3 s countdown the race starts on the first frame where the
    // timer reaches 6 s.
    if (cinematicTimer < HoldTime()) return;
    cinematicPlayed = true;
    StartRace();
    // Clearing cinematicPlayed does not restart the hold, because StartRace has already cleared
    // raceStarting; it readies the event for its next start.
    ResetCinematicValues();
    SetPlayersActive(true);
}

void RaceEvent::PreRaceCinematic() {
    const RaceManager* manager = RaceManager::Instance();
    if (cinematicPlayed || (manager && manager->isRaceActive) || !raceStarting) return;
    // Repeated each frame of the hold, and ahead of the camera check, so an event without a
    // fly-through still holds its cars.
    SetPlayersActive(false);
    if (!cinematicCamera) return;
    cinematicCamera->isCinematicActive = true;
    cinematicCamera->Object().SetActive(true);
    if (auto* view = cinematicCamera->Object().Get<Camera>()) view->viewport = RacersViewport();
    cinematicCamera->MoveCameraAlongWaypoints();
}

void RaceEvent::StartRace() {
    if (RaceManager* manager = RaceManager::Instance()) manager->StartRaceEvent(this);
    // The manager has just switched this event's gates on, but not their FinishLine flags; this
    // call sets those too.
    SetCheckpointsActive(true);
    raceStarting = false;
    if (cinematicCamera) cinematicCamera->isCinematicActive = false;
}

void RaceEvent::SetCheckpointsActive(bool active) {
    for (Checkpoint* gate : checkpoints) {
        if (!gate) continue;
        gate->Object().SetActive(active);
        gate->isActive = active;
        if (auto* finish = gate->Object().Get<FinishLine>()) finish->isActive = active;
    }
}

void RaceEvent::ActivatePlayerInput() {
    SetPlayersActive(true);
}

void RaceEvent::DeactivatePlayerInput() {
    SetPlayersActive(false);
}

void RaceEvent::ResetCinematicValues() {
    cinematicPlayed = false;
    cinematicTimer = 0;
}

void RaceEvent::SetPlayersActive(bool active) {
    // Only the players are held or released here; the AI drivers are left as they are.
    for (SceneObject* player : players)
        if (auto* car = player ? player->Get<VehicleController>() : nullptr) car->isActive = active;
}

// The panel invites the player to race: once a start is under way it would only stand over the race's own display,
// and after the run's end over its end screen, where E starts nothing.
void RaceEvent::ShowPanel() {
    const RaceManager* manager = RaceManager::Instance();
    const TimeAttackManager* run = TimeAttackManager::Instance();
    // A scene without a race manager or a timed run counts as free to race, so a missing one does
    // not hide the panel.
    const bool shown =
        playerInArea && !raceStarting && !(manager && manager->isRaceActive) && !(run && !run->IsRunning());
    // This runs every frame, so SetActive is called only when the state changes.
    if (raceInfoUI && raceInfoUI->IsSelfActive() != shown) raceInfoUI->SetActive(shown);
}

void RaceEvent::OnTriggerEnter(Collider& other) {
    if (!IsRacingPlayer(other.Object())) return;
    if (RaceManager* manager = RaceManager::Instance()) manager->OnPlayerEnteredRaceArea(*this);
    playerInArea = true;
    ShowPanel();
}

void RaceEvent::OnTriggerExit(Collider& other) {
    if (!IsRacingPlayer(other.Object())) return;
    playerInArea = false;
    ShowPanel();
}

}  // namespace gravlin
