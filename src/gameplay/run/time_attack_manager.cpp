/*
 * Runs the clock of a timed run and publishes its result. StartRun resets the scores, sets the
 * clock and releases the cars; OnFrame then counts down and copies the scores until the time is
 * out. EndRun, reached from the clock or from a caller, registers the result, stops the cars and
 * raises the end events. The `running` flag ties these together: without it frames are ignored and
 * EndRun does nothing.
 */
#include "gameplay/run/time_attack_manager.h"

#include <fmt/core.h>

#include "game_state/online_match.h"
#include "game_state/settings/game_settings_manager.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "gameplay/scoring/drift_score_manager.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {

void TimeAttackManager::OnCreate() {
    if (!ClaimPersistentInstance()) return;
    // A run whose scene is left was abandoned: it stops without a result.
    Scenes::OnLoaded().Subscribe(this, [this] { running = false; });
}

void TimeAttackManager::OnStart() {
    if (VehicleSpawnManager* spawner = VehicleSpawnManager::Instance()) {
        // The car may have spawned before this point, so the present one is taken first. A later
        // spawn replaces it, even one that was set by hand.
        if (!playerVehicle) playerVehicle = spawner->SpawnedVehicle();
        spawner->OnVehicleSpawned.Subscribe(this, [this](VehicleController& car) { playerVehicle = car; });
    }
    if (autoStartOnPlay) StartRun();
}

void TimeAttackManager::OnFrame() {
    if (!running) return;
    // The clamp gives listeners exactly 0 on the last tick: 0.01 s left and a 0.02 s frame make 0,
    // and EndRun follows in the same frame.
    timeRemaining = std::max(0.0f, timeRemaining - Time::Delta());
    ReadScores();
    OnTimeUpdated.Raise(timeRemaining);
    if (timeRemaining <= 0) EndRun();
}

void TimeAttackManager::StartRun() {
    if (!scoreManager) scoreManager = Scene::Find<DriftScoreManager>();
    runScore = player2RunScore = 0;
    running = true;
    timeRemaining = TimeLimit();
    // The baseline for GetPlayerScore when there is no score manager: a lifetime total of 5200
    // against a start of 5000 is a run score of 200.
    runStartTotalScore = DriftKingProgressionManager::LifetimeScore();
    SetVehiclesActive(true);
    OnRunStarted.Raise();
}

void TimeAttackManager::EndRun() {
    // Clearing the flag before anything else makes a second call do nothing, even one made by a
    // listener of the events below.
    if (!std::exchange(running, false)) return;
    ReadScores();
    if (auto* progression = DriftKingProgressionManager::Instance()) progression->RegisterRunResult(runScore);
    SetVehiclesActive(false);
    // DriftScoreManager sends its last online score from this event, so it has to come before
    // NotifyTimerExpired.
    OnRunEnded.Raise(runScore);
    if (IsSplitScreenSession()) OnRunEndedForPlayers.Raise(runScore, player2RunScore);
    if (OnlineMatch* match = OnlineMatch::Active()) match->NotifyTimerExpired();
}

void TimeAttackManager::RestartRun() {
    EndRun();
    StartRun();
}

float TimeAttackManager::TimeLimit() const {
    return Preferences::GetFloat(keys::kActiveEventTimeLimit, timeLimitSeconds);
}

std::string TimeAttackManager::GetFormattedTimeRemaining() const {
    // Rounding up keeps 00:00 for a clock that has run out: 0.3 s reads 00:01 and 89.2 s reads
    // 01:30.
    const int seconds = FloorToInt(std::ceil(timeRemaining));
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

int TimeAttackManager::GetPlayerScore(int playerId) const {
    if (scoreManager)
        return std::max(0,
                        FloorToInt(playerId == 2 ? scoreManager->player2DriftScore : scoreManager->currentDriftScore));
    // The lifetime total holds player 1's points alone.
    return playerId == 2 ? 0 : std::max(0, DriftKingProgressionManager::LifetimeScore() - runStartTotalScore);
}

void TimeAttackManager::ReadScores() {
    runScore = GetPlayerScore(1);
    player2RunScore = GetPlayerScore(2);
}

void TimeAttackManager::SetVehiclesActive(bool active) const {
    const VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    if (playerVehicle) playerVehicle->isActive = active;
    if (spawner && spawner->SpawnedVehicleP2()) spawner->SpawnedVehicleP2()->isActive = active;
}

}  // namespace gravlin
