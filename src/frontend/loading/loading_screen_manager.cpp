/*
 * Shows a loading screen while the next scene loads in the background. BeginLoad starts one
 * routine, which takes the target and texts from SceneTransitionPayload, fills the widgets, starts
 * the load and redraws the progress each frame. The new scene is held back until the load is ready
 * and minimumDisplayTime has passed.
 */
#include "frontend/loading/loading_screen_manager.h"

#include "game_state/scene_transition_payload.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/widgets/slider.h"

namespace gravlin {

std::vector<std::string> LoadingScreenManager::BuiltInTips() {
    return {
        "Drifting is the main source of Dx. Hold a clean angle instead of chasing speed alone.",
        "Use the drift key to break traction, then steer smoothly to keep the slide alive.",
        "Link drifts together to build your style multiplier.",
        "Counter-steer during a drift to trigger a Direction Change reward.",
        "Small steering corrections can preserve speed and keep a drift scoring.",
        "Near misses reward close, fast passes by barriers. The cooldown prevents repeated farming.",
        "Burnouts earn a small bonus, but sustained drifting is worth more over a full run.",
        "Higher speed improves drift style, but control matters more than maximum speed.",
        "Vary your run with transitions, near misses, and burnouts without abandoning your drift line.",
        "A smooth drift exit sets up the next corner and protects your accumulated momentum.",
        "Your Dx target is a goal, not a requirement to drive recklessly. Build score consistently.",
        "Try different lines and entry speeds to find the balance between angle, control, and momentum.",
        "Keep the vehicle moving through the corner; stationary burnouts are a supporting skill.",
        "Watch the reward notifications: they show exactly which driving skill just paid out.",
    };
}

void LoadingScreenManager::BeginLoad() {
    // Stopping the earlier routine first keeps two of them from driving the same widgets.
    loadRoutine.Stop();
    loadRoutine = StartRoutine(LoadTargetScene());
}

Routine LoadingScreenManager::LoadTargetScene() {
    const SceneTransitionPayload payload = SceneTransitionPayload::Current();
    const std::string target = payload.HasTargetScene() ? payload.TargetSceneName : fallbackTargetSceneName;
    // The values were copied above, so clearing is possible here, and a later visit without a new
    // payload uses the fallback scene.
    SceneTransitionPayload::Clear();
    ApplyMetadata(payload.EventName, payload.VehicleName, payload.LoadingTip, payload.BackgroundArt);
    UpdateProgress(0);
    // Gives the texts and the 0% a frame to appear before loading starts.
    co_await NextFrame();

    // An empty name, or a load that does not start, ends the routine with a logged error and
    // leaves the screen at 0%.
    if (target.empty()) co_return Log::Error("LoadingScreenManager has no target scene name.");
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(target);
    if (!load) co_return Log::Error("Failed to start loading scene '{}'.", target);

    // Must be off before the wait; otherwise the new scene could take over before the minimum time
    // is up.
    load->allowActivation = false;
    // Both conditions must be met: a load that is ready after 0.3 s still waits until 0.75 s have
    // passed.
    for (float elapsed = 0; load->progress < SceneLoad::kReadyProgress || elapsed < minimumDisplayTime;) {
        // Rescales so that kReadyProgress reads as full; half of it shows as 50%.
        UpdateProgress(Progress(0, SceneLoad::kReadyProgress, load->progress));
        elapsed += Time::RealDelta();
        co_await NextFrame();
    }
    // The loop can end as soon as the load becomes ready, before drawing that state, so full
    // progress is set here.
    UpdateProgress(1);
    load->allowActivation = true;
}

void LoadingScreenManager::ApplyMetadata(const std::string& eventName, const std::string& vehicleName,
                                         const std::string& tip, const std::shared_ptr<Texture>& backgroundArt) const {
    // Without art in the payload, the picture keeps the texture it already has.
    if (backgroundImage && backgroundArt) backgroundImage->texture = backgroundArt;
    SetText(eventNameText, eventName.empty() ? "Loading" : eventName);
    SetText(vehicleNameText, vehicleName.empty() ? "Preparing vehicle" : vehicleName);
    SetText(tipText, tip.empty() ? GetRandomTip() : tip);
}

std::string LoadingScreenManager::GetRandomTip() const {
    // The default tip covers an empty list, from which nothing could be picked.
    return loadingTips.empty() ? kDefaultTip : Random::Shared().Pick(loadingTips);
}

void LoadingScreenManager::UpdateProgress(float normalizedProgress) const {
    if (progressSlider) progressSlider->SetValue(normalizedProgress);
    // A progress of 0.456 moves the slider to 0.456 and reads "Loading 46%".
    SetText(loadingStatusText, fmt::format("Loading {}%", RoundToInt(normalizedProgress * 100)));
}

}  // namespace gravlin
