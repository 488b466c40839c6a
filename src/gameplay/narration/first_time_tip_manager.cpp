/*
 * Shows a short fading tip the first time each kind of driving move happens. Spawned cars are
 * subscribed to by move, each handler passes its own flag to ShowOnce, and ShowTip runs the fade
 * as a routine. The flags live in memory on a persistent instance, and ResetTips makes the tips
 * available again.
 */
#include "gameplay/narration/first_time_tip_manager.h"

#include "game_state/theme/theme.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {

void FirstTimeTipManager::OnCreate() {
    // An instance that fails to claim the role stops here, without a fade group.
    if (!ClaimPersistentInstance()) return;
    canvasGroup = Object().GetOrAdd<FadeGroup>();
    HideInstant();
}

void FirstTimeTipManager::OnStart() {
    VehicleSpawnManager* spawner = VehicleSpawnManager::Instance();
    if (!spawner) return;
    spawner->OnVehicleSpawned.Subscribe(this, &FirstTimeTipManager::HandleVehicleSpawned);
    // A car that spawned before this subscription raises no event here, so it is hooked up
    // directly.
    if (spawner->SpawnedVehicle()) HandleVehicleSpawned(*spawner->SpawnedVehicle());
}

void FirstTimeTipManager::ShowTip(std::string message) {
    Log::Info("[FirstTimeTip] Showing: {}", message);
    // Without this, the older routine would go on fading the same group and hide the new tip when
    // it finished.
    activeRoutine.Stop();
    activeRoutine = StartRoutine(ShowTipRoutine(std::move(message)));
}

void FirstTimeTipManager::HandleVehicleSpawned(VehicleController& vehicle) {
    if (enableDriftTips) vehicle.OnDriftEnter.Subscribe(this, &FirstTimeTipManager::HandleDriftEnter);
    if (enableBurnoutTips) vehicle.OnBurnoutEnd.Subscribe(this, &FirstTimeTipManager::HandleBurnoutEnd);
    if (enableNearMissTips) vehicle.OnNearMiss.Subscribe(this, &FirstTimeTipManager::HandleNearMiss);
    if (enableDirectionChangeTips)
        vehicle.OnDirectionChange.Subscribe(this, &FirstTimeTipManager::HandleDirectionChange);
}

void FirstTimeTipManager::HandleDriftEnter() {
    ShowOnce(hasSeenDrift, "DriftEnter fired, hasSeenDrift", "The crowd is watching. Hold the drift.");
}

void FirstTimeTipManager::HandleBurnoutEnd() {
    ShowOnce(hasSeenBurnout, "BurnoutEnd fired, hasSeenBurnout", "Throttle + brake while stopped. Rubber on tarmac.");
}

void FirstTimeTipManager::HandleNearMiss() {
    ShowOnce(hasSeenNearMiss, "NearMiss fired, hasSeenNearMiss", "Close call. That earns points.");
}

void FirstTimeTipManager::HandleDirectionChange() {
    ShowOnce(hasSeenDirectionChange, "DirectionChange fired, hasSeenDirectionChange",
             "Counter-steer mid-drift. Transition bonus.");
}

void FirstTimeTipManager::ShowOnce(bool& hasSeen, const char* logLead, const char* message) {
    Log::Info("[FirstTimeTip] {}={}", logLead, TrueOrFalse(hasSeen));
    // Sets the flag and tests its old value in one step: the first call sees false and shows the
    // tip, later ones see true and do nothing.
    if (!std::exchange(hasSeen, true)) ShowTip(message);
}

void FirstTimeTipManager::HideInstant() {
    canvasGroup->alpha = 0;
    if (tipPanel) tipPanel->SetActive(false);
}

Routine FirstTimeTipManager::ShowTipRoutine(std::string message) {
    SetText(tipText, std::move(message));
    if (tipPanel) tipPanel->SetActive(true);
    // An interrupted tip can leave the group partly visible, so every fade starts from 0. With the
    // default times a tip lasts 0.4 + 3.5 + 0.8 = 4.7 s.
    canvasGroup->alpha = 0;
    co_await theme::Fade(canvasGroup, 1, fadeInDuration);
    co_await Seconds(visibleDuration);
    co_await theme::Fade(canvasGroup, 0, fadeOutDuration);
    // Fading out leaves the panel active, so it is switched off here.
    HideInstant();
}

}  // namespace gravlin
