/*
 * Shows short story lines over the scene in answer to rank changes, unlocked cars, ended runs, and
 * the first drift and burnout. The handlers for these end in Enqueue, which keeps a single
 * narration routine, so a new line cuts off the one before it. That routine waits, sets the text,
 * fades it in and later fades it out through a second routine with its own handle. A fade-out
 * already under way therefore carries on through the next line's delay.
 */
#include "gameplay/narration/story_narrator.h"

#include "game_state/quilmar_event_flyer.h"
#include "game_state/theme/theme.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "gameplay/progression/star_rating.h"
#include "gameplay/run/time_attack_manager.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/spawning/vehicle_spawn_manager.h"

namespace gravlin {
namespace {

// The names must match the progression manager's rank names letter for letter. A rank without an
// entry, such as Rookie, passes in silence.
constexpr std::pair<std::string_view, const char*> kLineByRank[] = {
    {"Street Drifter", "You're not just passing through anymore. You belong here."},
    {"Apex Hunter", "The main stand knows your name now."},
    {"Drift Elite", "Sponsors are watching. Don't let them down."},
    {"Drift King", "The crown is heavy. Wear it with smoke."},
};

const char* RunEndLine(int stars) {
    switch (stars) {
        case 3: return "The crowd goes wild. That's how you close an event.";
        case 2: return "Respectable. But the king in you wants more.";
        default: return "Every inch of rubber counts. Come back sharper.";
    }
}

}  // namespace

void StoryNarrator::OnCreate() {
    if (!ClaimPersistentInstance()) return;
    canvasGroup = Object().GetOrAdd<FadeGroup>();
    HideInstant();
}

void StoryNarrator::OnStart() {
    if (auto* progression = DriftKingProgressionManager::Instance()) {
        progression->OnRankChanged.Subscribe(this, &StoryNarrator::HandleRankChanged);
        progression->OnVehicleUnlocked.Subscribe(this, &StoryNarrator::HandleVehicleUnlocked);
    }
    if (auto* run = TimeAttackManager::Instance()) run->OnRunEnded.Subscribe(this, &StoryNarrator::HandleRunEnded);
    if (auto* spawner = VehicleSpawnManager::Instance()) {
        spawner->OnVehicleSpawned.Subscribe(this, &StoryNarrator::HandleVehicleSpawned);
        // A car spawned before this subscription raised its event unheard, so it is hooked up here
        // by hand.
        if (spawner->SpawnedVehicle()) HandleVehicleSpawned(*spawner->SpawnedVehicle());
    }
}

void StoryNarrator::Enqueue(std::string message) {
    activeRoutine.Stop();
    activeRoutine = StartRoutine(PlayNarrationRoutine(std::move(message)));
}

void StoryNarrator::HandleVehicleSpawned(VehicleController& vehicle) {
    vehicle.OnDriftEnter.Subscribe(this, &StoryNarrator::HandleDriftEnter);
    vehicle.OnBurnoutEnd.Subscribe(this, &StoryNarrator::HandleBurnoutEnd);
}

void StoryNarrator::HandleDriftEnter() {
    // The flag is exchanged only when the switch is on, because && stops at a false left side; a
    // drift made with this narration off does not use up the line.
    if (enableFirstDriftNarration && !std::exchange(hasNarratedFirstDrift, true)) Enqueue("The crowd is watching...");
}

void StoryNarrator::HandleBurnoutEnd() {
    if (enableBurnoutNarration && !std::exchange(hasNarratedFirstBurnout, true))
        Enqueue("Rubber on tarmac. This is how legends start.");
}

void StoryNarrator::HandleRankChanged(const std::string& newRank) {
    for (const auto& [rank, line] : kLineByRank)
        if (enableRankNarration && rank == newRank) Enqueue(line);
}

void StoryNarrator::HandleVehicleUnlocked(int vehicleIndex) {
    if (!enableUnlockNarration) return;
    Enqueue("New machine unlocked: " + DriftKingProgressionManager::Instance()->GetVehicleName(vehicleIndex) +
            ". Treat her well.");
}

void StoryNarrator::HandleRunEnded(int finalScore) {
    // With a target of 10000, a score of 8000 is a share of 0.8, which gives two stars and the
    // "Respectable" line.
    if (enableRunEndNarration) Enqueue(RunEndLine(StarRating(finalScore, ActiveEvent::TargetScore())));
}

void StoryNarrator::HideInstant() {
    canvasGroup->alpha = 0;
    if (storyPanel) storyPanel->SetActive(false);
}

void StoryNarrator::SetVisible(bool visible) {
    if (!canvasGroup) return;
    if (storyPanel) storyPanel->SetActive(true);
    // A fade-out left running would work against the new fade-in and switch the panel off at its
    // end.
    activeFade.Stop();
    activeFade = StartRoutine(FadeCanvasGroup(visible ? 1 : 0, visible ? fadeInDuration : fadeOutDuration));
}

Routine StoryNarrator::PlayNarrationRoutine(std::string message) {
    co_await Seconds(queueDelay);
    SetText(storyText, std::move(message));
    SetVisible(true);
    // With the default times the fade-out starts 3.8 s after Enqueue: 0.3 s of delay, then 3.5 s.
    co_await Seconds(visibleDuration);
    SetVisible(false);
}

Routine StoryNarrator::FadeCanvasGroup(float to, float duration) {
    co_await theme::Fade(canvasGroup, to, duration);
    if (to <= 0) HideInstant();
}

}  // namespace gravlin
