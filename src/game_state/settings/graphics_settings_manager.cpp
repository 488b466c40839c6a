/*
 * Loads the stored graphics choices, hands them to the engine and writes them back. Each setter
 * changes its field and then runs ApplyAndSave, which applies and stores all three settings
 * together. The recommendation is worked out from machine figures alone and enters through the
 * same setter as a player's choice.
 */
#include "game_state/settings/graphics_settings_manager.h"

#include "platform/application.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/os/process.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "platform/storage/preferences.h"

namespace gravlin {

void GraphicsSettingsManager::OnCreate() {
    if (!ClaimPersistentInstance()) return;
    // Loading comes first because ApplySettings works only from the fields.
    LoadSettings();
    ApplySettings();
}

void GraphicsSettingsManager::LoadSettings() {
    currentQualityPreset = Preferences::GetInt(QualityPresetKey, Medium);
    vSyncEnabled = Preferences::GetInt(VSyncKey, 1) == 1;
    targetFrameRate = Preferences::GetInt(TargetFPSKey, kDefaultFrameRate);
    // The level the engine runs at now; ApplySettings replaces it with the preset.
    currentQualityLevel = Quality::Level();
}

void GraphicsSettingsManager::ApplySettings() {
    Quality::SetLevel(currentQualityLevel = currentQualityPreset);
    Screen::SetVSync(vSyncEnabled);
    Application::Current().targetFrameRate = targetFrameRate;
    Log::Info("[GraphicsSettingsManager] Applied settings: {}, VSync: {}, Target FPS: {}", GetQualityPresetName(),
              TrueOrFalse(vSyncEnabled), targetFrameRate);
}

void GraphicsSettingsManager::SaveSettings() const {
    Preferences::SetInt(QualityPresetKey, currentQualityPreset);
    Preferences::SetInt(VSyncKey, vSyncEnabled);
    Preferences::SetInt(TargetFPSKey, targetFrameRate);
    Preferences::Save();
}

void GraphicsSettingsManager::ApplyAndSave() {
    ApplySettings();
    SaveSettings();
}

void GraphicsSettingsManager::ResetToDefaults() {
    vSyncEnabled = true;
    targetFrameRate = kDefaultFrameRate;
    // Comes last, since this call applies and saves the two fields set above as well.
    SetQualityPreset(Medium);
    Log::Info("[GraphicsSettingsManager] Reset to default settings");
}

void GraphicsSettingsManager::SetQualityPreset(int preset) {
    currentQualityPreset = preset;
    ApplyAndSave();
}

void GraphicsSettingsManager::SetQualityLevel(int level) {
    // A level of -3 becomes 0, and one past the engine's last level becomes that last level.
    SetQualityPreset(std::clamp(level, 0, Quality::kLevelCount - 1));
}

void GraphicsSettingsManager::SetVSync(bool enabled) {
    vSyncEnabled = enabled;
    ApplyAndSave();
}

void GraphicsSettingsManager::SetTargetFrameRate(int fps) {
    // A request for 20 becomes 30 and one for 240 becomes 144.
    targetFrameRate = std::clamp(fps, kLowestFrameRate, kHighestFrameRate);
    ApplyAndSave();
}

std::string GraphicsSettingsManager::GetQualityPresetName() const {
    // Guards the lookup: a number outside the five names would index past the list, so it is shown
    // as a number. The names must keep the order of the enum.
    const bool named = currentQualityPreset >= Low && currentQualityPreset <= Custom;
    return named ? GetQualityPresetNames()[currentQualityPreset] : std::to_string(currentQualityPreset);
}

std::vector<std::string> GraphicsSettingsManager::GetQualityPresetNames() {
    return {"Low", "Medium", "High", "Ultra", "Custom"};
}

GraphicsSettingsManager::QualityPreset GraphicsSettingsManager::GetRecommendedQuality() {
    return RecommendQuality(Process::SystemMemoryMegabytes(), Screen::Width(), Screen::GraphicsMemory());
}

GraphicsSettingsManager::QualityPreset GraphicsSettingsManager::RecommendQuality(int systemMemoryMb, int screenWidth,
                                                                                 int graphicsMemoryMb) {
    // System memory decides first: 3000 MB gives Low whatever the screen. With 8192 MB, a width of
    // 1920 gives Ultra from 2048 MB of graphics memory and High below it, 1366 gives Medium and
    // 1024 gives Low. Graphics memory counts only from a width of 1920.
    if (systemMemoryMb < 4096) return Low;
    if (screenWidth >= 1920) return graphicsMemoryMb >= 2048 ? Ultra : High;
    return screenWidth >= 1280 ? Medium : Low;
}

void GraphicsSettingsManager::ApplyRecommendedQuality() {
    SetQualityPreset(GetRecommendedQuality());
    Log::Info("[GraphicsSettingsManager] Applied recommended quality: {}", GetQualityPresetName());
}

}  // namespace gravlin
