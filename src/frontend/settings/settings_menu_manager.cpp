/*
 * Runs the settings window of a scene: opening and closing it, pausing the game meanwhile,
 * switching categories, and applying or resetting what they hold. `OnCreate` builds the widgets
 * once and hides them, and the other methods work on those. The rows of a category are thrown away
 * and built anew by each `ShowCategory`, so they take their values from the managers and
 * preferences at that moment.
 */
#include "frontend/settings/settings_menu_manager.h"

#include "frontend/settings/settings_rows.h"
#include "game_state/online_match.h"
#include "game_state/preference_keys.h"
#include "game_state/settings/graphics_settings_manager.h"
#include "gameplay/crowd/arena_dynamic_crowd_scaler.h"
#include "gameplay/crowd/crowd_settings_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "vehicles/input/game_input.h"

namespace gravlin {

void SettingsMenuManager::OnCreate() {
    // A second manager in the scene stops here with no `root`, which is why `Open` tests for one.
    if (!ClaimInstance()) return;
    BuildMenu();
    ApplyPersistedMasterVolume();
    root->SetActive(false);
    if (createLauncherButton) CreateLauncherButton();
}

void SettingsMenuManager::OnFrame() {
    if (hotkey == Key::None) return;
    // Returning at once keeps the East button, pressed in the same frame, from closing a window
    // that has just opened.
    if (GameInput::GetKeyDown(hotkey) || Input::WasPressed(GamepadButton::Start)) return Toggle();
    if (isOpen && Input::WasPressed(GamepadButton::East)) Close();
}

// The next scene must not begin with time standing still.
void SettingsMenuManager::OnDestroy() {
    if (isOpen && pauseWhenOpen) Time::SetScale(previousTimeScale);
}

void SettingsMenuManager::Open() {
    if (!root || std::exchange(isOpen, true)) return;
    // The other drivers do not wait.
    if (OnlineMatch::IsActive()) pauseWhenOpen = false;
    // Online, the flag has just been cleared for good, so `Close` and `OnDestroy` leave the time
    // scale alone as well.
    if (pauseWhenOpen) {
        // Remembering the scale, rather than returning to 1, preserves any slow motion that was
        // running.
        previousTimeScale = Time::Scale();
        Time::SetScale(0);
    }
    root->SetActive(true);
    ShowCategory(activeCategory);
}

void SettingsMenuManager::Close() {
    if (!std::exchange(isOpen, false)) return;
    if (pauseWhenOpen) Time::SetScale(previousTimeScale);
    root->SetActive(false);
}

// The id is taken by value, so passing `activeCategory` itself is fine although that member is
// assigned below. An unknown id returns before anything has changed.
void SettingsMenuManager::ShowCategory(std::string id) {
    const auto shown = std::ranges::find(categories, id, &Category::id);
    if (shown == categories.end()) return;
    detailTitle->text = ToUpper(id) + " SETTINGS";
    activeCategory = std::move(id);
    for (const Category& category : categories)
        SettingsRows::SetButtonHighlight(theme::Node(*category.button), &category == &*shown);
    theme::Node(*shown->button).FocusFirst();

    detailContent->DestroyChildren();
    SettingsRows rows(*detailContent);
    (this->*shown->build)(rows);
}

void SettingsMenuManager::ApplyAll() {
    if (auto* graphics = GraphicsSettingsManager::Instance()) graphics->ApplySettings();
    if (auto* crowd = Scene::Find<ArenaDynamicCrowdScaler>()) crowd->RecalculateCrowd();
    ApplyPersistedMasterVolume();
    Log::Info("[SettingsMenuManager] Settings applied.");
}

void SettingsMenuManager::ResetAll() {
    if (auto* graphics = GraphicsSettingsManager::Instance()) graphics->ResetToDefaults();
    CrowdSettingsManager::Instance()->ResetToDefaults();
    SetMasterVolume(defaultMasterVolume);
    // The open rows still show the old values, so they are rebuilt once all the resets are done.
    ShowCategory(activeCategory);
    ApplyAll();
    Log::Info("[SettingsMenuManager] All settings reset to defaults.");
}

float SettingsMenuManager::MasterVolume() const {
    // Clamped on reading, so a stored 1.5 is played as 1.
    return Clamp01(Preferences::GetFloat(keys::kMasterVolume, defaultMasterVolume));
}

void SettingsMenuManager::SetMasterVolume(float volume) {
    Preferences::SetFloat(keys::kMasterVolume, volume);
    Preferences::Save();
    Audio::Current().listenerVolume = volume;
}

void SettingsMenuManager::ApplyPersistedMasterVolume() const {
    Audio::Current().listenerVolume = MasterVolume();
}

}  // namespace gravlin
