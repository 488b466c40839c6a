/*
 * Mirrors the play mode and both car choices in memory and saves each setter's change at once.
 * Mode changes go through SwitchMode, which sets the mode and the split-screen flag together,
 * while a car setter writes only its own key. The split-screen test also reads the stored key, so
 * the free function can answer without a manager.
 */
#include "game_state/settings/game_settings_manager.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/storage/preferences.h"

namespace gravlin {
namespace {

using GameMode = GameSettingsManager::GameMode;

bool IsSplitScreenStored() {
    return Preferences::GetInt(keys::kIsMultiplayerActive) == 1;
}

std::string NameOf(GameMode mode) {
    switch (mode) {
        case GameMode::SinglePlayer: return "SinglePlayer";
        case GameMode::SplitScreen: return "SplitScreen";
    }
    // Reached when the stored mode is outside the enum, since LoadSettings casts it as it is: 7 is
    // logged as "7".
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

void GameSettingsManager::OnCreate() {
    if (ClaimPersistentInstance()) LoadSettings();
}

void GameSettingsManager::LoadSettings() {
    constexpr int kNotStored = -1;
    const int stored = Preferences::GetInt(GameModeKey, kNotStored);
    // With no stored mode the split-screen key decides: false converts to 0, SinglePlayer, and
    // true to 1, SplitScreen. This relies on the order of the enum.
    currentGameMode = static_cast<GameMode>(stored == kNotStored ? IsSplitScreenStored() : stored);
    // A stored mode of 0 with the split-screen key at 1 still sets the flag.
    isSplitScreenActive = currentGameMode == GameMode::SplitScreen || IsSplitScreenStored();
    player1VehicleIndex = Preferences::GetInt(P1VehicleIndexKey);
    player2VehicleIndex = Preferences::GetInt(P2VehicleIndexKey);
}

void GameSettingsManager::SaveSettings() const {
    Preferences::SetInt(GameModeKey, static_cast<int>(currentGameMode));
    Preferences::SetInt(keys::kIsMultiplayerActive, currentGameMode == GameMode::SplitScreen || isSplitScreenActive);
    Preferences::SetInt(P1VehicleIndexKey, player1VehicleIndex);
    Preferences::SetInt(P2VehicleIndexKey, player2VehicleIndex);
    Preferences::Save();
}

void GameSettingsManager::ResetToDefaults() {
    // Set before SwitchMode, whose save writes both indices too.
    player1VehicleIndex = player2VehicleIndex = 0;
    SwitchMode(GameMode::SinglePlayer);
    Log::Info("[GameSettingsManager] Settings reset to defaults");
}

void GameSettingsManager::SetGameMode(GameMode mode) {
    SwitchMode(mode);
    Log::Info("[GameSettingsManager] Game mode set to: {}", NameOf(mode));
}

bool GameSettingsManager::IsSplitScreenSession() const {
    // One of the three is enough, so a 1 that other code writes to the key counts without a
    // reload.
    return currentGameMode == GameMode::SplitScreen || isSplitScreenActive || IsSplitScreenStored();
}

void GameSettingsManager::SetSplitScreenActive(bool active) {
    SwitchMode(active ? GameMode::SplitScreen : GameMode::SinglePlayer);
    Log::Info("[GameSettingsManager] Split-screen active: {}", TrueOrFalse(active));
}

void GameSettingsManager::SwitchMode(GameMode mode) {
    currentGameMode = mode;
    isSplitScreenActive = mode == GameMode::SplitScreen;
    SaveSettings();
}

void GameSettingsManager::SetPlayer1Vehicle(int vehicleIndex) {
    Preferences::SetInt(P1VehicleIndexKey, player1VehicleIndex = vehicleIndex);
    Preferences::Save();
}

void GameSettingsManager::SetPlayer2Vehicle(int vehicleIndex) {
    Preferences::SetInt(P2VehicleIndexKey, player2VehicleIndex = vehicleIndex);
    Preferences::Save();
}

void GameSettingsManager::PrepareForGameStart() const {
    OnPlayer2VehicleHandedOver.Raise(player2VehicleIndex);
    Log::Info("[GameSettingsManager] Prepared for game start - Mode: {}", NameOf(currentGameMode));
}

bool IsSplitScreenSession() {
    const GameSettingsManager* settings = GameSettingsManager::Instance();
    return settings ? settings->IsSplitScreenSession() : IsSplitScreenStored();
}

}  // namespace gravlin
