/*
 * Holds the crowd density, loads it from the preferences when the instance is claimed, and on a
 * real change stores it and notifies subscribers.
 */
#include "gameplay/crowd/crowd_settings_manager.h"

#include "game_state/preference_keys.h"
#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace gravlin {
namespace {

struct DensityChanged : Event<float> {};

bool IsNearly(float a, float b) {
    // The tolerance scales with the values; the tiny floor is what lets 0 and 0 count as equal
    // under the strict comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

}  // namespace

CrowdSettingsManager* CrowdSettingsManager::Instance() {
    CrowdSettingsManager* existing = Singleton::Instance();
    return existing ? existing : &Scene::CreateWith<CrowdSettingsManager>("CrowdSettingsManager");
}

Event<float>& CrowdSettingsManager::OnCrowdDensityChanged() {
    return Global<DensityChanged>();
}

void CrowdSettingsManager::OnCreate() {
    if (ClaimPersistentInstance()) crowdDensity = Preferences::GetFloat(keys::kCrowdDensity, PresetFull);
}

void CrowdSettingsManager::SetCrowdDensity(float value) {
    value = Clamp01(value);
    if (IsNearly(value, crowdDensity)) return;
    // Set before the event is raised, because handlers such as ArenaDynamicCrowdScaler read the
    // density back from this object.
    crowdDensity = value;
    Preferences::SetFloat(keys::kCrowdDensity, value);
    Preferences::Save();
    OnCrowdDensityChanged().Raise(value);
    Log::Info("[CrowdSettingsManager] Crowd density set to {:.2f} ({})", value,
              value <= 0 ? "OFF" : fmt::format("{:.0f}%", value * 100));
}

}  // namespace gravlin
