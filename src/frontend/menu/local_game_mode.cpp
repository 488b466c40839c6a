/*
 * Writes the choice of one or two players to both the preferences and the settings manager, so
 * that the two agree.
 */
#include "frontend/menu/local_game_mode.h"

#include "game_state/settings/game_settings_manager.h"
#include "platform/storage/preferences.h"

namespace gravlin {

void StoreLocalGameMode(bool splitScreen) {
    using Mode = GameSettingsManager::GameMode;
    Preferences::SetInt(keys::kIsMultiplayerActive, splitScreen);
    if (auto* settings = GameSettingsManager::Instance()) {
        settings->SetGameMode(splitScreen ? Mode::SplitScreen : Mode::SinglePlayer);
        settings->SetSplitScreenActive(splitScreen);
    }
}

void CommitLocalGameMode() {
    const bool splitScreen = IsSplitScreenSession();
    StoreLocalGameMode(splitScreen);
    // Comes after the store step, so the settings already hold split screen when they prepare;
    // single player skips it.
    if (auto* settings = GameSettingsManager::Instance(); settings && splitScreen) settings->PrepareForGameStart();
    Preferences::Save();
}

}  // namespace gravlin
