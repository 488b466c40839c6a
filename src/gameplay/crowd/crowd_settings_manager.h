#pragma once

#include "platform/scene/singleton.h"

namespace gravlin {

/// The player's choice of how much of the crowd turns up.
class CrowdSettingsManager : public Component, public Singleton<CrowdSettingsManager> {
public:
    static constexpr float PresetOff = 0;
    static constexpr float PresetLow = 0.35f;
    static constexpr float PresetMedium = 0.65f;
    static constexpr float PresetFull = 1;

    /// Made on first use.
    static CrowdSettingsManager* Instance();
    static Event<float /*density*/>& OnCrowdDensityChanged();

    /// Holds `value` to 0..1 and saves it, unless it is the density already.
    void SetCrowdDensity(float value);
    float GetCrowdDensity() const { return crowdDensity; }
    float GetEffectiveDensity(float baseDensity) const { return Clamp01(crowdDensity * baseDensity); }
    void ResetToDefaults() { SetCrowdDensity(PresetFull); }

private:
    void OnCreate() override;

    float crowdDensity = PresetFull;
};

}  // namespace gravlin
