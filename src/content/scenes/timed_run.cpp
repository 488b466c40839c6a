/*
 * Supplies the parts of a timed run at two lifetimes. AddRunServices makes progression, clock,
 * narrator and tips once, from the process services; AddTimedRun adds scorer, HUD, start sequence,
 * voice-over and end screen to the scene being built. The start sequence is what begins a run, so
 * the clock is told not to start by itself.
 */
#include "content/scenes/timed_run.h"

#include "content/cars/cars.h"
#include "content/screens/run_screens.h"
#include "content/sounds/sounds.h"
#include "game_state/quilmar_event_flyer.h"
#include "game_state/settings/game_settings_manager.h"
#include "gameplay/narration/cinematic_voice_over_manager.h"
#include "gameplay/progression/drift_king_progression_manager.h"
#include "gameplay/run/intro_camera_rig.h"
#include "gameplay/run/time_attack_manager.h"
#include "gameplay/run/time_attack_start_sequence.h"
#include "gameplay/scoring/drift_score_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace gravlin {
namespace {

// Each unlock names its car by position in the profile list. A null profile is skipped but still
// uses up its index, so with an empty second entry the cars around it keep 0 and 2. Numbering the
// unlocks by their own order would attach them to the wrong cars.
std::vector<VehicleUnlockDefinition> CarUnlocks() {
    std::vector<VehicleUnlockDefinition> unlocks;
    const VehicleProfileList profiles = AllCarProfiles();
    for (int index = 0; index < std::ssize(profiles); ++index) {
        const auto& profile = profiles[index];
        // The Gusheshe is earned by skill, which the showroom judges.
        if (profile && index != kGushesheIndex)
            unlocks.push_back({index, profile->displayName, profile->unlockScore, profile->unlockedByDefault});
    }
    return unlocks;
}

// A state that doesn't move: the pose ignores the time it is given and returns the same weights,
// with swing in the first of the four. The lambda holds swing by value, because it outlives this
// call.
AnimationState HeldShot(std::string name, float swing) {
    return {.name = std::move(name), .pose = [swing](float) {
                return AnimationPose{.shapeWeights = {swing, 0, 0, 0}};
            }};
}

Animator& AddIntroCamera() {
    SceneObject& rig = Scene::Create("IntroCamera");
    rig.Add<Camera>().depth = 10;
    rig.Add<IntroCameraRig>();
    Animator& animator = rig.Add<Animator>();
    // Intro holds the first weight at 1, while Countdown and Go both hold it at 0, so the pose
    // changes when the intro ends and stays put from the countdown to the go.
    animator.states = std::make_shared<std::vector<AnimationState>>(
        std::vector{HeldShot("Intro", 1), HeldShot("Countdown", 0), HeldShot("Go", 0)});
    return animator;
}

void AddStartSequence() {
    auto& start = Scene::CreateWith<TimeAttackStartSequence>("TimeAttackStartSequence");
    start.audioSource = start.Object().Add<AudioSource>();
    start.audioSource->volume = kCountdownVolume;
    start.countdownTickClip = Sound("countdown_tick");
    start.goClip = Sound("countdown_go");
    // A split-screen session gets no intro camera, and the sequence's animator then stays unset.
    if (!IsSplitScreenSession()) start.cinematicCameraAnimator = AddIntroCamera();
    AddCountdownScreen(start);
}

/// The platform's spoken welcome to the event, over the intro shot.
void AddVoiceOver() {
    auto& voice = Scene::CreateWith<CinematicVoiceOverManager>("CinematicVoiceOverManager");
    voice.cinematicVoiceAudioSource = voice.Object().Add<AudioSource>();
    voice.cinematicVoiceAudioSource->volume = kNarrationVolume;
    // The event is read while the scene is being built, so it must be chosen before that.
    voice.playOnStart = ActiveEvent::Id();
}

}  // namespace

void AddRunServices() {
    Scene::Create("DriftKingProgressionManager").Add<DriftKingProgressionManager>([](auto& progression) {
        // Paced with the cars' and the events' unlock scores, so that something unlocks every few runs on the way:
        // a skilled run is worth 20,000 to 60,000 points.
        progression.ranks = {{"Rookie", 0},
                             {"Street Drifter", 75000},
                             {"Apex Hunter", 225000},
                             {"Drift Elite", 450000},
                             {"Drift King", 900000}};
        // Built from the same car profiles as the showroom's list, so the indexes of both refer to
        // the same cars.
        progression.vehicleUnlocks = CarUnlocks();
    });
    // The start sequence starts each run at "GO!".
    Scene::CreateWith<TimeAttackManager>("TimeAttackManager").autoStartOnPlay = false;
    AddNarrator();
    AddTips();
}

void AddTimedRun() {
    // The scorer is made first because the HUD is given a reference to it.
    AddDriftHud(Scene::CreateWith<DriftScoreManager>("DriftScoreManager"));
    AddStartSequence();
    AddVoiceOver();
    AddRunEndScreen();
}

}  // namespace gravlin
