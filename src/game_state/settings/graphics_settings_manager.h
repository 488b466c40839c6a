#pragma once

#include "platform/scene/singleton.h"

namespace gravlin {

/// The player's quality preset, vertical sync and frame-rate target. Every setter applies and saves at once.
class GraphicsSettingsManager : public Component, public Singleton<GraphicsSettingsManager> {
public:
    /// A preset's number is the engine's quality level.
    enum QualityPreset : int { Low, Medium, High, Ultra, Custom };

    static constexpr const char* QualityPresetKey = "GraphicsQualityPreset";
    static constexpr const char* VSyncKey = "GraphicsVSync";
    static constexpr const char* TargetFPSKey = "GraphicsTargetFPS";
    static constexpr int kLowestFrameRate = 30;
    static constexpr int kDefaultFrameRate = 60;
    static constexpr int kHighestFrameRate = 144;

    int currentQualityPreset = Medium;
    int currentQualityLevel = 2;  ///< the level last applied
    bool vSyncEnabled = true;
    int targetFrameRate = kDefaultFrameRate;

    void LoadSettings();
    void ApplySettings();
    void SaveSettings() const;
    void ResetToDefaults();

    void SetQualityPreset(int preset);
    void SetQualityLevel(int level);
    void SetVSync(bool enabled);
    void ToggleVSync() { SetVSync(!vSyncEnabled); }
    void SetTargetFrameRate(int fps);

    std::string GetQualityPresetName() const;
    static std::vector<std::string> GetQualityPresetNames();

    static QualityPreset GetRecommendedQuality();
    static QualityPreset RecommendQuality(int systemMemoryMb, int screenWidth, int graphicsMemoryMb);
    void ApplyRecommendedQuality();

private:
    void OnCreate() override;
    void ApplyAndSave();
};

}  // namespace gravlin
